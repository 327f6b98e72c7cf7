// garvessa-tool map: converts map files between versions, checks them and
// describes single hexes.
#include "ToolCommand.h"

#include "src/Units/MapFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <iostream>
#include <optional>

namespace {

// Converts, checks and describes map files. Run finds the subcommand in a table, has Parse sort
// the words into options and operands, checks the operand count, and calls the handler. The
// handlers share Load, which reads the map with the parsed options and turns a failure into an
// exit code. They index the operands without a check of their own, so they rely on Run having
// counted them.
constexpr const char* kUsage =
    "garvessa-tool map convert IN OUT [--version N] [--password-file FILE]\n"
    "garvessa-tool map check FILE [--password-file FILE]\n"
    "garvessa-tool map describe FILE X Y [--password-file FILE]\n";

// An empty version means the option was not given: Convert then takes the current version, and Run
// can refuse the option for the other subcommands.
struct MapArgs {
    std::vector<std::string> positional;
    std::optional<int> version;
    MapFileOptions options;
};

// The whole text must be a number that fits an int: "12" and "-3" pass, while "12x", "+3", " 3"
// and an empty text fail.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The password comes from a file, never the command line, where any user of
// the machine could read it in the process list. Its first line is the
// password; only a regular file is read (never a device, pipe or folder,
// opened without waiting for a writer), and only its first few KB.
bool ReadPassword(const std::string& file, std::string& password, std::string& error) {
    constexpr std::size_t kMaxLine = 4096;
    // Stands for a failed open, a failed read and an empty file; the more specific cases below
    // replace it.
    error = file + ": cannot read the password";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    // Zeroed so that the mode can be tested further down even when fstat fails.
    struct stat st {};
    // One byte over the limit, so that a first line of exactly 4096 bytes still shows its newline
    // and a longer one can be told apart.
    std::string text(kMaxLine + 1, '\0');
    std::size_t size = 0;
    bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // A read may return fewer bytes than asked, so it repeats until the buffer is full or the file
    // ends.
    while (regular && size < text.size()) {
        const ssize_t n = ::read(fd, text.data() + size, text.size() - size);
        // A signal interrupted the read before any data came; try again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Zero is the normal end of the file; a negative count is a read error, and the flag
            // then carries the failure past the close.
            regular = n == 0;
            break;
        }
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!regular) {
        // A read error on a regular file keeps the general message.
        if (!S_ISREG(st.st_mode))
            error = file + ": cannot read the password: not a regular file";
        return false;
    }
    text.resize(size);
    const std::size_t end = text.find('\n');
    if (end == std::string::npos && size > kMaxLine) {
        error = file + ": cannot read the password: its first line is longer than " +
                std::to_string(kMaxLine) + " bytes";
        return false;
    }
    if (size == 0)
        return false;
    // Without a newline, end is npos and the minimum caps it; the text is then at most 4096 bytes
    // and is taken whole.
    password = text.substr(0, std::min(end, kMaxLine));
    // Drops the carriage return of a file with CRLF line ends. A blank first line gives an empty
    // password and still succeeds.
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return true;
}

// Splits the options off; false (with the reason) on a bad or unknown one.
bool Parse(const tool::Args& args, MapArgs& out, std::string& error) {
    // Starts at 1 because word 0 is the subcommand's name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--version" || a == "--password-file") {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Steps past the value, so a value that itself begins with "--" is not read as an
            // option. When an option is repeated, the last one wins.
            const std::string& value = args[++i];
            int version = 0;
            if (a == "--password-file") {
                std::string password;
                if (!ReadPassword(value, password, error))
                    return false;
                out.options.password = password;
            } else if (ParseInt(value, version)) {
                out.version = version;
            } else {
                error = "--version needs a number, not '" + value + "'";
                return false;
            }
        } else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            error = "unknown option " + a;
            return false;
        } else {
            // A single dash does not make an option, so a coordinate such as -3 arrives here as an
            // operand.
            out.positional.push_back(a);
        }
    }
    return true;
}

// On false the failure is already reported and code holds the exit code for the caller to return.
bool Load(const std::string& file, const MapArgs& args, Map& map, int& code) {
    std::string error;
    if (LoadMapFile(file, map, args.options, &error))
        return true;
    code = tool::Fail(file + ": " + error);
    return false;
}

int Convert(const MapArgs& args) {
    const int version = args.version.value_or(kCurrentMapVersion);
    // Checked before the map is loaded, so a bad version leaves both files untouched.
    if (version < 1 || version > kMaxMapVersion)
        return tool::Fail("--version must be 1 to " + std::to_string(kMaxMapVersion));
    Map map;
    int code = 0;
    if (!Load(args.positional[0], args, map, code))
        return code;
    // The version is set on the map before saving; the options that opened the input also apply to
    // the output.
    map.SetVersion(version);
    std::string error;
    if (!SaveMapFile(args.positional[1], map, args.options, &error))
        return tool::Fail(args.positional[1] + ": " + error);
    return 0;
}

int Check(const MapArgs& args) {
    Map map;
    int code = 0;
    if (!Load(args.positional[0], args, map, code))
        return code;
    std::cout << args.positional[0] << ": " << map.Width() << " x " << map.Height()
              << " hexes, version " << map.Version() << ", " << ListCount(map.Labels())
              << " labels\n";
    return 0;
}

int Describe(const MapArgs& args) {
    int x = 0;
    int y = 0;
    if (!ParseInt(args.positional[1], x) || !ParseInt(args.positional[2], y))
        return tool::Fail("X and Y must be whole numbers");
    Map map;
    int code = 0;
    if (!Load(args.positional[0], args, map, code))
        return code;
    // Must come before DescribeHex: any whole number parses, including one off the map.
    if (!map.InBounds(x, y))
        return tool::Fail("hex (" + std::to_string(x) + ", " + std::to_string(y) +
                          ") is not on the " + std::to_string(map.Width()) + " x " +
                          std::to_string(map.Height()) + " map");
    std::cout << map.DescribeHex(x, y) << '\n';
    return 0;
}

int Run(const tool::Args& args) {
    struct Sub {
        const char* name;
        std::size_t operands;
        int (*run)(const MapArgs&);
    };
    static const Sub kSubs[] = {
        {"convert", 2, Convert}, {"check", 1, Check}, {"describe", 3, Describe}};
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    for (const Sub& sub : kSubs) {
        if (args[0] != sub.name)
            continue;
        MapArgs parsed;
        std::string error;
        if (!Parse(args, parsed, error))
            return tool::Fail("map " + args[0] + ": " + error);
        // Guards the handlers' indexing: describe reads operands 0 to 2 and so needs exactly
        // three.
        if (parsed.positional.size() != sub.operands)
            return tool::Fail("map " + args[0] + " takes " + std::to_string(sub.operands) +
                              (sub.operands == 1 ? " file" : " operands") + "; see --help");
        if (parsed.version && args[0] != "convert")
            return tool::Fail("--version belongs to map convert");
        return sub.run(parsed);
    }
    return tool::Fail("unknown map command '" + args[0] + "'");
}

const tool::RegisterToolCommand kMap("map", kUsage, Run);

} // namespace
