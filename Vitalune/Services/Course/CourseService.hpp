#pragma once
// The course service over its own store opener. Made once by the service container.
// TODO: courses, lessons and progress come with the course screens.

#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Rx/DisposeBag.hpp"

class CourseService {
public:
    CourseService() = default;
    CourseService(const CourseService&) = delete;
    CourseService& operator=(const CourseService&) = delete;

    StorageService storageService;
    Rx::DisposeBag disposeBag;
};
