// The JSON library's reader and writer for the document types and inputs this project uses,
// compiled once (JsonTemplates.cpp) instead of in every file that reads or writes JSON: the
// precompiled JSON headers declare them `extern`, and every target that compiles with those headers
// links the one copy (vitalune_reuse_pch).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

// VITALUNE_JSON_TEMPLATES(extern) declares them; VITALUNE_JSON_TEMPLATES() defines them.
#define VITALUNE_JSON_TEMPLATES(declare)                                                           \
    namespace nlohmann::detail {                                                                   \
    declare template class serializer<json>;                                                       \
    declare template class serializer<ordered_json>;                                               \
    declare template class output_string_adapter<char, std::string>;                               \
    declare template class json_sax_dom_parser<json>;                                              \
    declare template class json_sax_dom_callback_parser<json>;                                     \
    declare template class json_sax_dom_parser<ordered_json>;                                      \
    declare template class json_sax_dom_callback_parser<ordered_json>;                             \
    declare template class lexer<json, iterator_input_adapter<std::string::const_iterator>>;       \
    declare template class parser<json, iterator_input_adapter<std::string::const_iterator>>;      \
    declare template class lexer<json, iterator_input_adapter<const char*>>;                       \
    declare template class parser<json, iterator_input_adapter<const char*>>;                      \
    declare template class lexer<json, input_stream_adapter>;                                      \
    declare template class parser<json, input_stream_adapter>;                                     \
    declare template class lexer<ordered_json,                                                     \
                                 iterator_input_adapter<std::string::const_iterator>>;             \
    declare template class parser<ordered_json,                                                    \
                                  iterator_input_adapter<std::string::const_iterator>>;            \
    }
