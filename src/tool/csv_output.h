// The CSV the tool's listings write (plan, history), and where it goes: to
// standard output, or with -o whole into a file or not at all.
#pragma once

#include <QString>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Hands rows on in pieces of some kilobytes, through send: texts may be
// megabytes long, so the whole CSV can be far larger than memory. send
// gives false to stop; the stream then stays stopped.
//
// UTF-8 CSV, every field quoted, quotes inside doubled (so commas, quotes
// and spaces at either end come through any reader), rows ended by CR LF.
// spreadsheetSafe puts "'" before a field starting with =, +, -, @, a tab
// or a carriage return, so that a spreadsheet program shows it as text
// instead of running it as a formula.
class CsvStream {
public:
    CsvStream(bool spreadsheetSafe, const std::function<bool(std::string_view)>& send);

    // A field already in UTF-8 (numbers and words of the tool's own).
    void Field(std::string_view text) { Quoted(text, /*fromScheme=*/false); }
    // A text of a scheme, in Windows-1251.
    void SchemeField(std::string_view text) { Quoted(text, /*fromScheme=*/true); }
    void EndRow();
    // Sends what is left; false when any send failed.
    bool Finish();
    bool Ok() const { return ok_; }

private:
    void Quoted(std::string_view text, bool fromScheme);
    void SendFull();

    bool spreadsheetSafe_;
    const std::function<bool(std::string_view)>& send_;
    std::string buffer_;
    bool firstInRow_ = true;
    bool ok_ = true;
};

// Why a listing may not go to path: a name ending in ".sch", in any case,
// is a scheme's, even before it exists. what names the listing ("a plan").
std::optional<std::string> CsvPathRefusal(const QString& path, std::string_view what);

// Writes a listing to path, or to out when path is nothing or "-": write
// makes the rows through the send it is given. Into a file, the file is
// replaced only once complete. Gives the exit code; why it failed is on err.
using CsvSend = std::function<bool(std::string_view)>;
int WriteCsvOutput(const std::optional<QString>& path, std::ostream& out, std::ostream& err,
                   const std::function<void(const CsvSend&)>& write);

}  // namespace quorvane
