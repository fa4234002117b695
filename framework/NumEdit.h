#pragma once
// An edit box holding a number: typed with the user's decimal separator (',' and '.' both give
// it), '-' toggles the sign, at most Decimals decimals; shown with thousands separators when not
// focused; a range checked on leaving that keeps the focus when the value is outside.
#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget *parent = nullptr);

    double Value() const;
    void setValue(double value);
    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on) { m_showSeparator = on; update(); }
    double MinValue() const { return m_min; }
    void setMinValue(double v) { m_min = v; }
    double MaxValue() const { return m_max; }
    void setMaxValue(double v) { m_max = v; }
    // Called when the value leaves the range on exit; without it the box beeps.
    std::function<void(TNumEdit &)> OnOutOfRange;
    // The ordinary exit processing, run only once the range check passed.
    std::function<void(TNumEdit &)> OnExit;

    // The value read from a text by the box's rules: digits and the first decimal separator kept,
    // everything else ignored; negative when the text starts with '-'.
    static double valueOf(const QString &text, QChar decimalSeparator);
    bool rangeOk() const;

signals:
    void beeped();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void beep();
    QString fixedText(double value) const;
    QChar separator() const;

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_min = 0;
    double m_max = 0;
    bool m_checkingExit = false;
};
