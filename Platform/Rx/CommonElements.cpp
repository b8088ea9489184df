// The streams and subject states of the common element types, compiled here once (the headers
// declare them for every other file).

#include "Rx/Observable.hpp"
#include "Rx/detail/SubjectCore.hpp"

namespace Rx {

#if RX_STREAMS_COMPILED_ONCE
template class Observable<std::monostate>;
template class Observable<bool>;
template class Observable<int>;
template class Observable<std::string>;
#endif

namespace detail {

template class SubjectCore<std::monostate>;
template class SubjectCore<bool>;
template class SubjectCore<int>;
template class SubjectCore<std::string>;

} // namespace detail

} // namespace Rx
