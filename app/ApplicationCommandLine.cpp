// The command-line grammar: groups of letters after "-", then the file name.
#include "app/Application.h"

#include <charconv>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

void SkipBlanks(std::string_view text, size_t& pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

// An optionally signed decimal integer at pos; false (pos unchanged) when there is none.
bool ReadInteger(std::string_view text, size_t& pos, int& value) {
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    if (first != last && *first == '+')
        ++first;
    // from_chars takes a minus sign but no plus, hence the skip above. A lone "+" or a number too
    // large for int fails here, and value keeps what it had.
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc())
        return false;
    pos = static_cast<size_t>(end - text.data());
    return true;
}

} // namespace

// Reads option groups as long as a word starts with "-", then takes all the rest as the file name.
// For "-k 12 my battle" the letter k sets campaign, 12 becomes the campaign number, and "my
// battle" is the file.
CommandLine Application::ParseCommandLine(std::string_view text) {
    CommandLine line;
    // Only the first line counts; anything after a line break is ignored.
    const size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string_view::npos)
        text = text.substr(0, lineEnd);

    size_t pos = 0;
    SkipBlanks(text, pos);
    while (pos < text.size() && text[pos] == '-') {
        ++pos;
        // Letters of one group are handled in turn up to the next blank. Each mode letter
        // overwrites startMode, so "-ch" ends as Host; unknown letters are passed over.
        while (pos < text.size() && !IsBlank(text[pos])) {
            switch (text[pos++]) {
            case 'c':
                line.startMode = StartMode::Caller;
                line.commandLineStart = true;
                break;
            case 'e':
                line.startMode = StartMode::PlayByEmail;
                line.commandLineStart = true;
                break;
            case 'f':
                line.commandLineStart = true;
                break;
            case 'h':
                line.startMode = StartMode::Host;
                line.commandLineStart = true;
                break;
            case 'k':
                line.campaign = true;
                line.commandLineStart = true;
                // The number may follow directly or after blanks, so "-k7" and "-k 7" mean the
                // same. The group goes on after it: "-k7o" sets openFlag too.
                SkipBlanks(text, pos);
                if (!ReadInteger(text, pos, line.campaignNumber)) {
                    // No number: the options end here and no file is named.
                    line.campaignNumber = 0;
                    return line;
                }
                break;
            // Unlike the other mode letters, this one leaves commandLineStart alone, so by itself
            // it does not make the launcher run at exit.
            case 'l':
                line.startMode = StartMode::NoStartAction;
                break;
            case 'o':
                line.openFlag = true;
                line.commandLineStart = true;
                break;
            case 's':
                line.gettingStarted = true;
                break;
            case 't':
                line.startMode = StartMode::HotSeat;
                line.commandLineStart = true;
                break;
            default:
                break;
            }
        }
        SkipBlanks(text, pos);
    }
    // At the end of the text pos equals its size, for which substr gives an empty name. Blanks
    // inside or after the name are kept.
    line.fileName = std::string(text.substr(pos));
    if (!line.fileName.empty())
        line.commandLineStart = true;
    return line;
}

std::vector<std::string> Application::CampaignStarterArguments(const CommandLine& line, int result,
                                                               int pbemState) {
    // A result of -1 with PBEM state 0 counts as no outcome to report. Result 2 with state 0 and
    // file "a" gives "-k", "2", "0", "a".
    if (!line.campaign || (result == -1 && pbemState == 0))
        return {};
    std::vector<std::string> args{"-k", std::to_string(result), std::to_string(pbemState)};
    // The name travels as one argument, whatever blanks or shell characters it holds.
    if (!line.fileName.empty())
        args.push_back(line.fileName);
    return args;
}
