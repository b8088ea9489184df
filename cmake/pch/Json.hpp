// The standard headers and the JSON library, for libraries that read or write JSON in most files.
#pragma once

#include "Standard.hpp"

#include "JsonTemplates.hpp"

VITALUNE_JSON_TEMPLATES(extern)
