/*
 * Ties the router to the navigator it owns, asks that navigator for the container, and holds the
 * single instantiation of the shared streams.
 */
#include "Vitalune/Screens/Router/Router.hpp"

#include "Vitalune/Screens/Router/Router+Navigator.hpp"

Router::Navigator::~Navigator() = default;

// The navigator must not be null, as it is dereferenced here to bind the reference.
Router::Router(std::unique_ptr<const Navigator> navigator)
    : navigator_(std::move(navigator)), navigator(*navigator_) {}

Router::~Router() = default;

std::shared_ptr<Dependencies> Router::dependencies() const { return navigator.dependencies(); }

#if RX_STREAMS_COMPILED_ONCE
template class Rx::Observable<MainTabBarType>;
template class Rx::Observable<HealthVariability>;
template class Rx::Observable<std::pair<HealthVariability, HRVResultSpot>>;
template class Rx::Observable<SymptomSpot>;
#endif
