// The streams of the common element types, compiled here once (Observable.hpp declares them for
// every other file).

#include "Rx/Observable.hpp"

namespace Rx {

#if RX_STREAMS_COMPILED_ONCE
template class Observable<std::monostate>;
template class Observable<bool>;
template class Observable<int>;
template class Observable<std::string>;
#endif

} // namespace Rx
