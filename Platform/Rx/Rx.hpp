#pragma once
// Everything of Rx: streams with their operators, subjects and relays, disposables and schedulers.

#include "Rx/BehaviorRelay.hpp"
#include "Rx/BehaviorSubject.hpp"
#include "Rx/CompositeDisposable.hpp"
#include "Rx/DispatchQueueScheduler.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishRelay.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"
#include "Rx/SerialDisposable.hpp"
#include "Rx/Single.hpp"
