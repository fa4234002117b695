// The numeric box's key rules, typed as the operator types them.
#include "framework/NumEdit.h"
#include "platform/format/FormatSettings.h"

#include <QtTest>

class TestNumEdit : public QObject {
    Q_OBJECT

private slots:
    // In the two rows with everything selected, "12,00" already has its separator and both
    // decimals, yet the key is accepted: the limits apply to what remains after the selection is
    // replaced.
    void keys_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("start");     // ',' stands for the workstation's separator
        QTest::addColumn<bool>("allSelected");  // else the caret at the end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("separator over the whole text") << 2 << "12,00" << true << ",5" << ",5";
        QTest::newRow("digit over the whole text") << 2 << "12,00" << true << "7" << "7";
        QTest::newRow("no more decimals than allowed") << 2 << "" << false << "12,345" << "12,34";
        // A second separator only moves the caret to the decimals.
        QTest::newRow("a second separator is not typed") << 2 << "12,3" << false << ",4" << "12,43";
        QTest::newRow("point gives the separator") << 2 << "1" << false << ".5" << "1,5";
        // Only the separator is refused; the 3 that follows is still added.
        QTest::newRow("no separator without decimals") << 0 << "12" << false << ",3" << "123";
        QTest::newRow("minus toggles the sign") << 2 << "12" << false << "-" << "-12";
        QTest::newRow("minus twice") << 2 << "12" << false << "--" << "12";
        QTest::newRow("letters refused") << 2 << "1" << false << "a2" << "12";
    }

    void keys()
    {
        QFETCH(int, decimals);
        QFETCH(QString, start);
        QFETCH(bool, allSelected);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const QChar sep = fmt::FormatSettings::current().decimalSeparator;
        TNumEdit box;
        box.setDecimals(decimals);
        box.show();
        box.setFocus();
        // setText() does not go through the key handling, so the starting text is taken as given.
        // Start and expected text both get the current separator, while the typed keys stay
        // literal.
        box.setText(QString(start).replace(u',', sep));
        if (allSelected)
            box.selectAll();
        else
            box.end(false);
        // Real key events, one per character, so each key meets the text left by the one before.
        QTest::keyClicks(&box, typed);
        QCOMPARE(box.text(), QString(expected).replace(u',', sep));
    }
};

QTEST_MAIN(TestNumEdit)
#include "tst_num_edit.moc"
