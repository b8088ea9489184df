// The one copy of the JSON reader and writer that the precompiled JSON headers declare `extern`.
#include "JsonTemplates.hpp"

VITALUNE_JSON_TEMPLATES()
