// A block of printer commands, put together from tables.
#pragma once

#include <initializer_list>
#include <string>

#include "model/parameter_commands.h"
#include "support/log.h"
#include "support/log_modules.h"

namespace zt {

inline constexpr const Log& kCommandLog = kPrinterParamLog;
inline constexpr bool kAlways = true;

// A row of a table: when the command is sent, its text without the framing, and its comment line.
struct Command {
    // Both formats receive the value.
    Command(DWORD sent, const char* format, DWORD value, const char* commentFormat = "")
        : Command(sent, Format(format, value), Format(commentFormat, value)) {}
    Command(DWORD sent, std::string text, std::string comment = {})
        : sent(sent), text(std::move(text)), comment(std::move(comment)) {}

    bool sent;
    std::string text;
    std::string comment;
};

// The text of a command whose value is a sign and a magnitude; `plus` is the sign of what is not negative.
inline std::string WithSign(const char* format, LONG value, char plus = '+') {
    return value < 0 ? Format(format, '-', 0 - static_cast<DWORD>(value)) : Format(format, plus, value);
}

class CommandBlock {
public:
    explicit CommandBlock(Framing framing, bool withComments = false)
        : framing_(framing), withComments_(withComments) {}

    void Add(std::initializer_list<Command> commands) {
        for (const Command& command : commands) {
            if (!command.sent) continue;
            text_ += Framed(framing_, command.text);
            if (withComments_) text_ += command.comment;
        }
    }

    const std::string& text() const { return text_; }

private:
    Framing framing_;
    bool withComments_;
    std::string text_;
};

}  // namespace zt
