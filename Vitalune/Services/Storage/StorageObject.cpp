#include "Vitalune/Services/Storage/StorageObject.hpp"

#include "Foundation/UUID.hpp"

StorageObject::StorageObject() : id(Foundation::UUID().uuidString()), date(Foundation::Date::now()) {}
