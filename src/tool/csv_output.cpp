#include "tool/csv_output.h"

#include <array>
#include <ostream>

#include "fileio/save_file.h"
#include "fileio/scheme_text.h"
#include "tool/tool.h"

namespace quorvane {

namespace {

// Output is handed on once this much has gathered.
constexpr std::size_t kBlock = 64 * 1024;
// Texts are turned into CSV this many bytes at a time; each byte gives at
// most three bytes of UTF-8 (or two for a doubled quote).
constexpr std::size_t kSlice = kBlock / 4;

// UTF-8 of each Windows-1251 byte, so that a text of megabytes is converted
// slice by slice instead of whole.
const std::array<std::string, 256>& Utf8OfByte() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> made;
        for (int byte = 0; byte < 256; ++byte) {
            const char ch = static_cast<char>(byte);
            made[static_cast<std::size_t>(byte)] =
                DecodeSchemeText(std::string_view(&ch, 1)).toStdString();
        }
        return made;
    }();
    return table;
}

bool StartsAFormula(char first) {
    return first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' ||
           first == '\r';
}

}  // namespace

CsvStream::CsvStream(bool spreadsheetSafe, const std::function<bool(std::string_view)>& send)
    : spreadsheetSafe_(spreadsheetSafe), send_(send) {
    buffer_.reserve(kBlock + 4 * kSlice);
}

void CsvStream::EndRow() {
    buffer_ += "\r\n";
    firstInRow_ = true;
    SendFull();
}

bool CsvStream::Finish() {
    if (ok_ && !buffer_.empty()) {
        ok_ = send_(buffer_);
        buffer_.clear();
    }
    return ok_;
}

void CsvStream::Quoted(std::string_view text, bool fromScheme) {
    if (!firstInRow_) {
        buffer_ += ',';
    }
    firstInRow_ = false;
    buffer_ += '"';
    // The characters that start a formula are the same in both encodings.
    if (spreadsheetSafe_ && !text.empty() && StartsAFormula(text.front())) {
        buffer_ += '\'';
    }
    const std::array<std::string, 256>& utf8 = Utf8OfByte();
    for (std::size_t at = 0; ok_ && at < text.size(); at += kSlice) {
        for (const char ch : text.substr(at, kSlice)) {
            if (ch == '"') {
                buffer_ += "\"\"";
            } else if (!fromScheme || static_cast<unsigned char>(ch) < 0x80) {
                buffer_ += ch;
            } else {
                buffer_ += utf8[static_cast<unsigned char>(ch)];
            }
        }
        SendFull();
    }
    buffer_ += '"';
}

void CsvStream::SendFull() {
    if (ok_ && buffer_.size() >= kBlock) {
        ok_ = send_(buffer_);
        buffer_.clear();
    }
}

std::optional<std::string> CsvPathRefusal(const QString& path, std::string_view what) {
    if (!path.endsWith(QLatin1String(".sch"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return path.toLocal8Bit().toStdString() + ": " + std::string(what) +
           " is CSV and never goes into a .sch file, which holds a scheme";
}

int WriteCsvOutput(const std::optional<QString>& path, std::ostream& out, std::ostream& err,
                   const std::function<void(const CsvSend&)>& write) {
    bool sent = true;
    if (!path || *path == QLatin1String(kStandardOutputName)) {
        // A standard output that fails stops the rows; the caller says why.
        write([&out, &sent](std::string_view block) {
            sent = sent && static_cast<bool>(out.write(block.data(), std::ssize(block)));
            return sent;
        });
        return sent ? kToolOk : kToolFailed;
    }
    AtomicFileWriter file(*path);
    std::optional<SaveFailure> failure = file.Open();
    if (!failure) {
        write([&](std::string_view block) {
            if (!failure) {
                failure = file.Write(block);
            }
            return !failure;
        });
    }
    if (!failure) {
        failure = file.Commit();
    }
    if (failure) {
        err << path->toLocal8Bit().toStdString()
            << ": cannot be written: " << failure->reason.toLocal8Bit().toStdString() << '\n';
        return kToolFailed;
    }
    return kToolOk;
}

}  // namespace quorvane
