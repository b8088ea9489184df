#pragma once
// The help's option column as people read it: "--intervals N (2 to 100000)", "--device
// iPad9|iPhone13|…", "--json (not with --csv or --delete)", "--rr FILE (with --end)", where the
// parser would show its own notation ("INT:INT in [2 - 100000]", "TEXT:{…}", "FILE:FILE",
// "Excludes: …", "Needs: …").

#include <CLI/CLI.hpp>

#include <string>

namespace Tools {

class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override;
};

// The readable form of a parser type name with its checks, "INT:INT in [2 - 100000]" giving
// "N (2 to 100000)".
[[nodiscard]] std::string readableTypeName(const std::string& typeName);

} // namespace Tools
