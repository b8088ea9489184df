#include "Vitalune/Screens/Router/Router.hpp"

Router::Navigator::~Navigator() = default;

#if RX_STREAMS_COMPILED_ONCE
template class Rx::Observable<MainTabBarType>;
template class Rx::Observable<HealthVariability>;
template class Rx::Observable<std::pair<HealthVariability, HRVResultSpot>>;
template class Rx::Observable<SymptomSpot>;
#endif
