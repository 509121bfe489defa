/*
 * Turns the text cells of a message row into typed fields and back into text by column number.
 */
#include "dialogue/tables/Messages.h"

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/content/Script.h"
#include "platform/text/Utf8.h"

MessagesRow::MessagesRow(std::span<const std::string> cells) : _Text(cells[0]), _NextMessageID(cells[3]) {
    // Upper case makes "true" and "True" equal. Other words, such as "yes", count as false and are
    // logged.
    const std::string isNell = Utf8::ToUpper(cells[1]);
    _IsNell = isNell == "TRUE";
    if (!_IsNell && isNell != "FALSE")
        Log::Error("Failed To Convert _IsNell string: {} to bool", cells[1]);

    if (const std::optional<float> seconds = WordReader::ParseNumber(cells[2]))
        _ResponseTime = *seconds;
    else
        Log::Error("Failed To Convert _ResponseTime string: {} to float", cells[2]);
}

std::string MessagesRow::GetStringDataByIndex(int i) const {
    switch (i) {
    case 0: return _Text;
    // Written so that the constructor can read it back, since it ignores case.
    case 1: return _IsNell ? "True" : "False";
    case 2: return fmt::format("{}", _ResponseTime);
    case 3: return _NextMessageID;
    default: return "";
    }
}

const Messages& Messages::Instance() {
    return PerRun<Messages>();
}
