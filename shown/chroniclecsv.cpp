/*
 * Writes the chronicle as comma-separated text, translated titles first and then a line per row,
 * gathered in a buffer and handed on in pieces. ChronicleCsv joins those pieces into one string.
 */
#include "chroniclecsv.h"

#include "chroniclecharts.h"

#include <charconv>

namespace colony {

bool WriteChronicleCsv(const Chronicle& chronicle,
                       const std::function<bool(std::string_view)>& write) {
    std::string text;
    for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
        for (const char ch : ChronicleWord(kChronicleColumns[c].title)) {
            // A line break within a title would end the header row early.
            text += ch == '\n' ? ' ' : ch;
        }
        text += c + 1 < kChronicleColumns.size() ? ',' : '\n';
    }
    constexpr std::size_t kPiece = 1 << 16;
    for (const ChronicleRow& row : chronicle.Rows()) {
        for (std::size_t c = 0; c < kChronicleColumns.size(); ++c) {
            char number[16];
            const auto end = std::to_chars(number, number + sizeof number,
                                           kChronicleColumns[c].value(row)).ptr;
            text.append(number, end);
            text += c + 1 < kChronicleColumns.size() ? ',' : '\n';
        }
        // Tested only after a whole row, so no piece splits one, and a piece may run somewhat over
        // kPiece.
        if (text.size() >= kPiece) {
            if (!write(text)) {
                return false;
            }
            text.clear();
        }
    }
    // Sends what remains, which is just the header when there are no rows.
    return write(text);
}

std::string ChronicleCsv(const Chronicle& chronicle) {
    std::string all;
    WriteChronicleCsv(chronicle, [&all](std::string_view piece) {
        all += piece;
        return true;
    });
    return all;
}

} // namespace colony
