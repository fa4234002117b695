#pragma once
// Letter case forced on what the operator types (and on what a control shows).
#include <QString>
#include <QValidator>

namespace widgets {

enum class CharCase { Normal, Upper, Lower };

// Character by character, so a masked text keeps its positions.
QString applyCharCase(QString text, CharCase charCase);

class CharCaseValidator : public QValidator {
public:
    explicit CharCaseValidator(CharCase charCase, QObject *parent = nullptr)
        : QValidator(parent), m_case(charCase) {}
    State validate(QString &input, int &) const override
    {
        input = applyCharCase(input, m_case);
        return Acceptable;
    }

private:
    CharCase m_case;
};

} // namespace widgets
