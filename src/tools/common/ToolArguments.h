// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// The command line of a Qt-free tool, read the way getopt_long and QCommandLineParser read
// one: "--name value" or "--name=value" for an option that takes a value, "-x" for its short
// name, "--" ends the options, and a lone "-" is an argument. Reading never stops at a problem:
// the tool sees every option given (so "--help" wins wherever it stands) and the first problem.
namespace ToolArguments {

struct Option {
    std::string name;      // without the dashes: "report"
    char shortName = 0;    // 'h', or 0 for none
    bool takesValue = false;
};

// The options every tool knows.
inline const Option HELP{"help", 'h', false};
inline const Option VERSION{"version", 0, false};

struct Parsed {
    std::map<std::string, std::string> values;  // option name -> value ("" for a flag)
    std::vector<std::string> positional;        // the other arguments, in order
    std::string problem;                        // the first usage error, empty when none

    bool Has(const std::string& name) const { return values.count(name) != 0; }
    std::string Value(const std::string& name) const;
};

// `args` without the program's name. An option not in `options` is a problem ("unknown option
// --x"), as are a value option without its value ("--report needs a value"), a value option
// given twice and a value given to a flag.
Parsed Parse(const std::vector<std::string>& args, const std::vector<Option>& options);

// "NAME VERSION", the line --version prints.
std::string VersionLine(const std::string& tool);

}  // namespace ToolArguments
