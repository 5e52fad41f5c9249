#pragma once
// What the source files of the complex window share: its colours, the
// operand fields by object name and the text conversion.

#include <QColor>
#include <QString>

#include <string_view>

#include "core/complex/operand_entry.h"

namespace zelto::complex_parts {

// Colours of the window, as red, green, blue.
inline const QColor stack_background(0x40, 0x00, 0x00);
inline const QColor level0_text(0x00, 0xFF, 0x00);
inline const QColor level0_background(0x56, 0x53, 0x57);
inline const QColor level_background(0xE0, 0xE0, 0xE0);
inline const QColor number_background(0x40, 0x40, 0x40);
inline const QColor option_background(0xC0, 0xC0, 0xC0);
inline const QColor small_label_text(0xC0, 0x00, 0x00);

inline QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string_view field_name(OperandField f) {
    switch (f) {
    case OperandField::vettore: return "vettore";
    case OperandField::angolo: return "angolo";
    case OperandField::reale: return "reale";
    case OperandField::immaginario: return "immaginario";
    case OperandField::gradi: return "gradi";
    case OperandField::primi: return "primi";
    case OperandField::secondi: return "secondi";
    }
    return "vettore";
}

inline constexpr OperandField all_fields[] = {
    OperandField::vettore, OperandField::angolo, OperandField::reale,  OperandField::immaginario,
    OperandField::gradi,   OperandField::primi,  OperandField::secondi};

} // namespace zelto::complex_parts
