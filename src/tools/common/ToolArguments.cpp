// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/common/ToolArguments.h"

#ifndef PELORAMA_VERSION
#error "PELORAMA_VERSION comes from the project's version in CMake"
#endif

namespace ToolArguments {

std::string Parsed::Value(const std::string& name) const {
    // An absent option and a flag both give ""; Has tells them apart.
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

Parsed Parse(const std::vector<std::string>& args, const std::vector<Option>& options) {
    Parsed parsed;
    auto problem = [&](const std::string& text) {
        if (parsed.problem.empty()) parsed.problem = text;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The length test sends "-" and an empty argument to the positionals. After "--"
        // everything lands here, even "--help" or a second "--".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const Option* option = nullptr;
        std::string spelled = arg;  // as given, without a value after "="
        bool inlineValue = false;
        std::string value;
        if (arg[1] == '-') {
            // Splits at the first "=", so "--report=a=b" gives "--report" and "a=b". Without one,
            // equals is npos and substr keeps the whole argument.
            const std::size_t equals = arg.find('=');
            spelled = arg.substr(0, equals);
            if (equals != std::string::npos) {
                inlineValue = true;
                value = arg.substr(equals + 1);
            }
            for (const Option& o : options)
                if (spelled == "--" + o.name) option = &o;
        } else if (arg.size() == 2) {
            for (const Option& o : options)
                if (o.shortName != 0 && arg[1] == o.shortName) option = &o;
        }
        // A single dash with several letters, such as "-hv", also ends here: short names are
        // matched only in two-character arguments.
        if (!option) {
            problem("unknown option " + spelled);
            continue;
        }
        // A flag is stored through operator[], which leaves "" and accepts a repeat, unlike the
        // emplace used for values.
        if (!option->takesValue) {
            if (inlineValue)
                problem("option " + spelled + " takes no value");
            else
                parsed.values[option->name];
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                problem(spelled + " needs a value");
                continue;
            }
            // The next argument is taken whatever it looks like: in "--report --help", "--help" is
            // the value and is not read as an option.
            value = args[++i];
        }
        // emplace does not overwrite, so the first value stays when the option is repeated.
        if (!parsed.values.emplace(option->name, value).second) problem(spelled + " given twice");
    }
    return parsed;
}

std::string VersionLine(const std::string& tool) { return tool + " " + PELORAMA_VERSION; }

}  // namespace ToolArguments
