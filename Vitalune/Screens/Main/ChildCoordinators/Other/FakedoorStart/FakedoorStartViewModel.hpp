#pragma once
// The device-choice screen's requests: close, a brand tapped, a further option tapped. Owned by
// FakedoorStartCoordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStart+CellTypes.hpp"

#include <variant>

class FakedoorStartViewModel : public AppViewModelProtocol {
public:
    Rx::PublishSubject<std::monostate> closeSubject;
    Rx::PublishSubject<DeviceCellType> tapOnDeviceCellSubject;
    Rx::PublishSubject<AnotherOptionCellType> tapOnAnotherOptionCellSubject;
};
