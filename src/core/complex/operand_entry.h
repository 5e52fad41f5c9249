#pragma once
// The operand fields of the complex calculator: what a user's edit, leaving a
// field and the form and degrees-minutes-seconds switches do to the state. The
// view forwards its widget events here and shows the texts it gets back.

#include <string>
#include <string_view>

#include "core/complex/complex_calc.h"
#include "core/complex/complex_display.h"
#include "core/text/regional.h"

namespace zelto {

enum class OperandField { vettore, angolo, reale, immaginario, gradi, primi, secondi };

// Texts of the seven fields and of the read-only twins of the other form.
struct OperandFields {
    std::string vettore;
    std::string angolo;
    std::string reale;
    std::string immaginario;
    std::string gradi;
    std::string primi;
    std::string secondi;
    std::string vet; // twin of vettore
    std::string ang; // twin of angolo
    std::string ics; // twin of reale
    std::string ips; // twin of immaginario
    EntryForm form = EntryForm::polar;
    bool dms = false; // the angle is shown as degrees, minutes, seconds

    bool operator==(const OperandFields&) const = default;
};

// Everything the complex window shows, as the entry handlers leave it.
struct ComplexView {
    OperandFields fields;
    CplxStackLabels stack;
    CplxDisplaySettings display;
    OperandField focus = OperandField::vettore;
};

const std::string& field_text(const OperandFields& f, OperandField which);
std::string& field_text(OperandFields& f, OperandField which);

// The text range selected on entering a field: all of it, so that the first
// key typed replaces it.
struct TextSelection {
    std::size_t start;
    std::size_t length;
};
TextSelection cplx_enter_field(const OperandFields& f, OperandField which);

// The degrees, minutes and seconds fields from an angle in degrees.
void cplx_refresh_dms(const std::string& text_angle, OperandFields& f);

// A number keyed with the regional decimal separator and grouping; an empty
// text or one that is not entirely a number reads as 0.
double regional_value(std::string_view text, const Regional& regional);

// A user's edit of a field. The first edit after an operation lifts the stack.
void cplx_field_edited(ComplexCalc& c, ComplexView& v, OperandField which, std::string text);

// Leaving a field: an edited main field is taken over into level 0; leaving a
// degrees-minutes-seconds field rebuilds the angle from the three.
void cplx_field_left(ComplexCalc& c, ComplexView& v, OperandField which);

// The two option buttons. Nothing is converted: the next commit reads the
// texts of the chosen form.
void cplx_select_form(ComplexCalc& c, ComplexView& v, EntryForm form);

// The degrees-minutes-seconds check box.
void cplx_show_dms(ComplexView& v, bool ticked);

// The clear key: empties the four main fields and their twins, each an edit.
void cplx_clear_entry(ComplexCalc& c, ComplexView& v);

// Rewrites the fields and twins from the four texts of level 0, as after a
// publish; program changes never lift nor count as edits.
void cplx_show_operand(const ComplexCalc& c, ComplexView& v);

// Focus to the first field of the chosen form.
void cplx_focus_entry(ComplexView& v);

// The view after any key that publishes level 0: fields, stack and focus.
void cplx_refresh_view(const ComplexCalc& c, ComplexView& v);

} // namespace zelto
