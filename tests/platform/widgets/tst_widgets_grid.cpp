// The dataset model and the banded grid on a real dataset: display formats, captions and
// visibility, the model kept in step with the dataset, cursor and view moving together, band
// spans over hidden columns, row colours and cell styles as drawn.
#include "WidgetFixture.h"

#include "platform/db/DbError.h"
#include "platform/widgets/BandedTableView.h"
#include "platform/widgets/DataSetModel.h"

#include <QAbstractItemModelTester>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace widgets;

namespace {

// The thresholds pass only near-pure colours, so a glyph's half-blended edge pixels count as
// neither: red mixed evenly with white gives about (255, 128, 128), whose green and blue are not
// below 100.
bool reddish(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool bluish(QRgb p) { return qBlue(p) > 150 && qRed(p) < 100 && qGreen(p) < 100; }
bool whitish(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200; }

// QRect::right() and bottom() name the last column and row inside the rectangle, hence <= in both
// loops. The rectangle must lie within the image, because pixel() has no defined result outside
// it.
int countPixels(const QImage &img, const QRect &rect, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += test(img.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace

// One fixture serves the whole run, while the query and the error recorder are made anew for each
// test and each data row. Models and views are locals of the tests, so they are gone before
// cleanup() drops the query they refer to.
class TestWidgetGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<widgettest::Fixture> fx;
    // Replaced before each test, so count() speaks of that test's errors alone.
    std::unique_ptr<widgettest::ReportedErrors> reported;
    std::unique_ptr<db::Query> q;

    // Usable only between init() and cleanup(), since it dereferences q. It looks the field up by
    // name on each call, so no reference is kept across a close and reopen.
    db::Field &field(const QString &name) { return q->fieldByName(name); }

    // A cell's rectangle in the coordinates of the view's own image.
    static QRect cellRect(const BandedTableView &view, int row, int column)
    {
        // visualRect() answers in viewport coordinates, but grab() paints the whole widget with
        // its frame and header. Only the origin has to be shifted; the size stays. Widget
        // coordinates match image pixels at a device pixel ratio of 1.
        const QRect r = view.visualRect(view.model()->index(row, column));
        return QRect(view.viewport()->mapTo(&view, r.topLeft()), r.size());
    }

private slots:
    // Rows changed through fx->tdb outlive the test that changed them, which is why the tests that
    // run an UPDATE also put the old value back.
    void initTestCase() { fx = std::make_unique<widgettest::Fixture>(); }
    void cleanupTestCase() { fx.reset(); }

    void init()
    {
        // The recorder is in place before the query opens and is removed after the query is gone,
        // so it covers the query's whole life.
        reported = std::make_unique<widgettest::ReportedErrors>();
        q = std::make_unique<db::Query>();
        widgettest::Fixture::openWeighings(*q);
    }

    void cleanup()
    {
        // Reverse order of init(): the query goes first, while the recorder is still there.
        q.reset();
        reported.reset();
    }

    void displayFormatsAndAlignment_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        // Copied into ints because a value streamed into a data row must have exactly the type of
        // its column, and the alignment column is int, not Qt::AlignmentFlag.
        const int right = Qt::AlignRight, left = Qt::AlignLeft;
        QTest::newRow("weight with thousands") << "Peso Bruto (Kg)" << ",0" << 0 << "15.000" << right;
        QTest::newRow("weight rounded half away") << "Peso Bruto (Kg)" << ",0" << 1 << "42.001" << right;
        QTest::newRow("two decimals") << "Tara (Kg)" << "##,###,##0.00" << 0 << "5.000,00" << right;
        QTest::newRow("net, computed") << "Líquido (Kg)" << ",0" << 1 << "28.001" << right;
        // With an empty format a timestamp shows date and time down to the second; the next row
        // proves that a format replaces this default.
        QTest::newRow("timestamp, no format") << "Data Peso Bruto" << "" << 0 << "01/12/2026 08:30:00" << left;
        QTest::newRow("timestamp as time") << "Data Peso Bruto" << "hh:nn" << 0 << "08:30" << left;
        // A null value gives an empty text even though a date format is set; the format is not
        // applied to a made-up date.
        QTest::newRow("null") << "Data Peso Bruto" << "dd/mm/yyyy" << 1 << "" << left;
        // The zeros in the format are a minimum number of digits: record 3 at row 2 becomes "003".
        QTest::newRow("integer through a format") << "Número Pesagem" << "000" << 2 << "003" << right;
        QTest::newRow("text") << "Placa" << "" << 0 << "ABC 1234" << left;
    }

    void displayFormatsAndAlignment()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, format);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        DataSetModel model;
        model.setDataSet(q.get());
        const int column = model.addColumn(fieldName);
        // The format is set on the field after the column was added, so this also requires the
        // model to use the field's present format when a cell is read and not one copied by
        // addColumn().
        field(fieldName).setDisplayFormat(format);
        const QModelIndex index = model.index(row, column);
        QCOMPARE(model.data(index).toString(), text);
        // The mask removes any vertical alignment flag, so only left or right is compared.
        QCOMPARE(model.data(index, Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, alignment);
        // No cell may offer itself for editing: the editable bit has to be absent from the flags.
        QCOMPARE(model.flags(index) & Qt::ItemIsEditable, Qt::ItemFlags());
    }

    void columnsCaptionsAndVisibility()
    {
        DataSetModel model;
        model.setDataSet(q.get());
        // without chosen columns: the dataset's visible fields
        QCOMPARE(model.columnCount(), q->fieldCount());
        // The field's visibility is checked after a reopen, where the default column list has to
        // come out one shorter and columnOf() has to answer -1 for the field left out.
        field(QStringLiteral("Usuário")).setVisible(false);
        q->close();
        q->open();
        QCOMPARE(model.columnCount(), q->fieldCount() - 1);
        QCOMPARE(model.columnOf(QStringLiteral("Usuário")), -1);

        // The first chosen column ends the default list. Five calls give exactly five columns, not
        // five added to the visible fields.
        model.addColumn(QStringLiteral("Número Pesagem"), QStringLiteral("Nº Pesagem"));
        model.addColumn(QStringLiteral("Placa"));
        model.addColumn(QStringLiteral("CONFERE_FATURAMENTO"));
        model.addColumn(QStringLiteral("Peso Bruto (Kg)"));
        // A name the dataset does not have still takes its place as column 4. It must read as an
        // empty text and not fail, and it keeps the numbers of the other columns stable.
        model.addColumn(QStringLiteral("SEM_ESSE_CAMPO"));
        QCOMPARE(model.columnCount(), 5);
        // Column 1 was added without a caption, so its header follows the field's label, even one
        // set later. Column 0 has its own caption, which the header shows.
        field(QStringLiteral("Placa")).setDisplayLabel(QStringLiteral("Placa do Veículo"));
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nº Pesagem"));
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Placa do Veículo"));
        QCOMPARE(model.data(model.index(0, 4)).toString(), QString());

        BandedTableView view;
        view.setModel(&model);
        // Hiding goes through the model, and the view must follow. The column stays in the model,
        // so columnCount() and the logical numbers do not change.
        model.setColumnVisible(2, false);
        model.setColumnVisible(4, false);
        QVERIFY(view.isColumnHidden(2));
        // Writes each visible column as "number:field:caption", so that one list comparison checks
        // order, numbering and captions together.
        auto shown = [&] {
            QStringList out;
            for (const BandedTableView::VisibleColumn &c : view.visibleColumns())
                out << QString::number(c.column) + QStringLiteral(":") + c.fieldName + QStringLiteral(":") + c.caption;
            return out;
        };
        // Numbers are the model's, with gaps where columns are hidden: 0, 1, 3. Column 3 has
        // neither a caption nor a label set here, so its field name serves as the caption.
        const QStringList expected{QStringLiteral("0:Número Pesagem:Nº Pesagem"), QStringLiteral("1:Placa:Placa do Veículo"),
                                   QStringLiteral("3:Peso Bruto (Kg):Peso Bruto (Kg)")};
        QCOMPARE(shown(), expected);
        // a reopened dataset keeps the grid's hidden columns and widths
        view.bandedHeader()->resizeSection(1, 137);
        // Closing and reopening makes the model load its rows again, which in a plain header view
        // could lose hidden sections and widths. The width 137 is odd enough not to be met by a
        // default.
        q->close();
        q->open();
        QVERIFY(view.isColumnHidden(2));
        QCOMPARE(shown(), expected);
        QCOMPARE(view.bandedHeader()->sectionSize(1), 137);
        QCOMPARE(model.rowCount(), 3);
        model.setColumnVisible(2, true);
        QVERIFY(!view.isColumnHidden(2));
    }

    void modelFollowsTheDataSet()
    {
        DataSetModel model;
        model.addColumn(QStringLiteral("Número Pesagem"));
        const int placa = model.addColumn(QStringLiteral("Placa"));
        // The dataset is attached after the columns were chosen, the opposite order to the tests
        // above; both orders have to work.
        model.setDataSet(q.get());
        // The tester listens to the model's signals for the rest of the test and fails it when
        // rows are inserted, removed or reset without the matching begin and end notifications. It
        // must therefore exist before the first change.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy current(&model, &DataSetModel::currentRowChanged);
        QCOMPARE(model.rowCount(), 3);

        // The new record goes to the end: three rows become four, and the current row is index 3
        // before anything is posted.
        q->append();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.currentRow(), 3);
        QCOMPARE(current.last().at(0).toInt(), 3);
        // Created after append(), so signals from the insertion are not counted and the single
        // dataChanged belongs to setValue() alone.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        field(QStringLiteral("Placa")).setValue(QStringLiteral("NEW0001"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.data(model.index(3, placa)).toString(), QStringLiteral("NEW0001")); // the record being edited
        q->post();

        q->first();
        QCOMPARE(model.currentRow(), 0);
        // Deleting row 0 moves the next record up into its index, so the model shows XYZ9A87
        // there, and the four rows become three.
        q->deleteRecord();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, placa)).toString(), QStringLiteral("XYZ9A87"));
        // An insert that is cancelled must leave no trace: the row appears with insert() and goes
        // with cancel(), three to four to three.
        q->insert();
        QCOMPARE(model.rowCount(), 4);
        q->cancel();
        QCOMPARE(model.rowCount(), 3);
        // Drops both pending changes at once: the deleted record returns and the appended one
        // goes, 3 + 1 - 1 = 3. The count alone would not reveal a call that did nothing, so the
        // text of row 0 is checked as well.
        q->cancelUpdates();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(0, placa)).toString(), QStringLiteral("ABC 1234"));
        // A closed dataset means no rows and a current row of -1, not the last known position.
        q->close();
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.currentRow(), -1);
        q->open();
        QCOMPARE(model.rowCount(), 3);
    }

    void viewAndCursorMoveTogether()
    {
        DataSetModel model;
        model.addColumn(QStringLiteral("Número Pesagem"));
        model.addColumn(QStringLiteral("Placa"));
        model.setDataSet(q.get());
        BandedTableView view;
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        // Clicks are aimed with visualRect(), which needs the layout of a window already on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.currentIndex().row(), 0);

        // From view to cursor. Model rows count from 0 and recNo() from 1, so a click on row 2
        // must give record 3.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 1)).center());
        QCOMPARE(q->recNo(), 3);
        // From cursor to view: the current index and the selection have to follow, and
        // isRowSelected() holds only if every column of the row is selected.
        q->first();
        QCOMPARE(view.currentIndex().row(), 0);
        QVERIFY(view.selectionModel()->isRowSelected(0, {}));

        // The key is sent with the focus on the view; one step down from row 0 leads to record 2.
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(q->recNo(), 2);

        QSignalSpy doubleClicked(&view, &BandedTableView::rowDoubleClicked);
        // a real double click: press and release, then the double-click event
        const QPoint third = view.visualRect(model.index(2, 0)).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(doubleClicked.count(), 1);
        // The signal's first argument is the model row, counted from 0, while recNo() below counts
        // the same record as 3.
        QCOMPARE(doubleClicked.at(0).at(0).toInt(), 2);
        QCOMPARE(q->recNo(), 3);
        QCOMPARE(reported->count(), 0);
    }

    void refusedMoveKeepsTheViewOnTheCursor()
    {
        DataSetModel model;
        model.addColumn(QStringLiteral("Placa"));
        model.setDataSet(q.get());
        BandedTableView view;
        view.setModel(&model);
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Leaving a record in edit posts it first, so an exception from beforePost refuses the
        // move. It has to be caught and reported on the way, since Qt does not support exceptions
        // leaving an event handler.
        q->beforePost = [](db::Query &) { throw db::DbError(QStringLiteral("Peso acima do limite")); };
        q->edit();
        field(QStringLiteral("Placa")).setValue(QStringLiteral("XXX0000"));

        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(2, 0)).center());
        QCOMPARE(reported->count(), 1);
        // The refused move changes nothing in the dataset: it is still on record 1 and still in
        // edit, so the user can correct the value.
        QCOMPARE(q->recNo(), 1);
        QCOMPARE(q->state(), db::DataSetState::Edit);
        // The click has already moved the view's current index to row 2, and it must come back.
        // QTRY_COMPARE keeps the event loop running while it waits, so a correction made in a
        // later event passes too.
        QTRY_COMPARE(view.currentIndex().row(), 0);
    }

    void bandSpans_data()
    {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<int>>("lefts");  // -1: band not drawn
        QTest::addColumn<QList<int>>("widths");
        // nine columns of 50 pixels; bands over 0-3, 4-5 and 6-8
        QTest::newRow("all shown") << QList<int>{} << QList<int>{0, 200, 300} << QList<int>{200, 100, 150};
        // Three columns of 50 remain in the first band, so it is 150 wide and the bands after it
        // move 50 to the left: 200 to 150 and 300 to 250.
        QTest::newRow("hidden inside the first band") << QList<int>{1} << QList<int>{0, 150, 250} << QList<int>{150, 100, 150};
        // The second band now starts at column 5, which moves into the place of hidden column 4.
        // Its left edge stays at 200 and its width falls to 50, so a band may not take its start
        // from its first column alone.
        QTest::newRow("first column of a band hidden") << QList<int>{4} << QList<int>{0, 200, 250} << QList<int>{200, 50, 150};
        // With both of its columns hidden the band disappears, and the third one closes up to 200,
        // right behind the first.
        QTest::newRow("whole band hidden") << QList<int>{4, 5} << QList<int>{0, -1, 200} << QList<int>{200, 0, 150};
        // Only column 7 is left in the last band. It starts at 300, where hidden column 6 would
        // have been, and is 50 wide.
        QTest::newRow("last band thinned") << QList<int>{6, 8} << QList<int>{0, 200, 300} << QList<int>{200, 100, 50};
    }

    void bandSpans()
    {
        QFETCH(QList<int>, hidden);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, widths);
        DataSetModel model;
        for (const char *name : {"Número Pesagem", "Placa", "UF Placa", "Peso Bruto (Kg)", "Tara (Kg)",
                                    "Líquido (Kg)", "Data Peso Bruto", "Usuário", "OBSERVACAO"})
            model.addColumn(QString::fromUtf8(name));
        model.setDataSet(q.get());
        BandedTableView view;
        view.setModel(&model);
        BandedHeader *header = view.bandedHeader();
        // Sections cannot be made narrower than the minimum, which depends on style and font.
        // Lowering it first makes sure the 50 pixels below are taken as given.
        header->setMinimumSectionSize(10);
        for (int c = 0; c < model.columnCount(); ++c)
            header->resizeSection(c, 50);
        // Bands claim columns from left to right by count, 4 + 2 + 3 = 9, and hidden columns are
        // counted too. This is why the columns can be hidden afterwards without moving a band's
        // limits.
        view.appendBand(QString(), 4);
        view.appendBand(QStringLiteral("Criação"), 2);
        view.appendBand(QStringLiteral("Alteração"), 3);
        for (int c : hidden)
            model.setColumnVisible(c, false);
        // Wider than the 450 pixels all nine columns need, so nothing scrolls and the band
        // positions can be compared with fixed numbers.
        view.resize(600, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // An ordinary header on the same model gives the height of one title row in the present
        // style and font; the banded header has to be twice that.
        QHeaderView plain(Qt::Horizontal);
        plain.setModel(&model);
        QCOMPARE(header->height(), 2 * plain.sizeHint().height());
        for (int b = 0; b < 3; ++b) {
            const QRect r = header->bandRect(b);
            if (lefts.at(b) < 0) {
                QVERIFY2(r.isEmpty(), qPrintable(QString(QStringLiteral("band %1")).arg(b)));
                continue;
            }
            QCOMPARE(r.left(), lefts.at(b));
            QCOMPARE(r.width(), widths.at(b));
            QCOMPARE(r.height(), header->height() / 2);
        }

        // the band row is not a column title: clicking it orders nothing
        QSignalSpy clicked(header, &QHeaderView::sectionClicked);
        // Half the band row's height is the middle of the band row; three halves, used below, is
        // the middle of the title row beneath it. At x = 20 both points fall on column 0, which no
        // data row hides.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->bandRowHeight() / 2));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, header->bandRowHeight() * 3 / 2));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);
    }

    // Fitting off: the caller's widths stand. On: every column holds its longest text and caption,
    // the view's width is shared out, and both follow a resize and a longer text after a reopen.
    void fitColumnsToContentsAndWidth()
    {
        DataSetModel model;
        model.addColumn(QStringLiteral("Placa"), QStringLiteral("Placa"));
        model.addColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"));
        model.addColumn(QStringLiteral("Usuário"), QStringLiteral("Usuário"));
        model.setDataSet(q.get());
        BandedTableView view;
        view.setModel(&model);
        view.resize(700, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setColumnWidth(1, 40);
        QCOMPARE(view.columnWidth(1), 40);
        // Proves that 40 really is too narrow for a text of this column, so the width kept above
        // shows that nothing was fitted.
        QVERIFY(40 < view.fontMetrics().horizontalAdvance(QStringLiteral("terceira")) + 8);

        // The least width a column needs: the widest of its caption, in the header's font, and its
        // texts, in the view's font. No margins are added, so it is a lower bound.
        const auto precisa = [&](int c) {
            int w = view.horizontalHeader()->fontMetrics().horizontalAdvance(model.headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model.rowCount(); ++r)
                w = std::max(w, view.fontMetrics().horizontalAdvance(model.data(model.index(r, c)).toString()));
            return w;
        };
        // A failing check inside a lambda returns only from the lambda. The failure is recorded,
        // but the test goes on with its next line.
        const auto confere = [&] {
            int total = 0;
            for (int c = 0; c < model.columnCount(); ++c) {
                QVERIFY2(view.columnWidth(c) >= precisa(c), qPrintable(QString::number(c)));
                total += view.columnWidth(c);
            }
            // Equality means that the spare width is given out to the last pixel, with neither a
            // gap nor a horizontal scroll.
            QCOMPARE(total, view.viewport()->width());
        };
        view.setFitColumns(true);
        confere();
        view.resize(1100, 200);
        QCoreApplication::processEvents();
        confere();
        fx->tdb->exec(QStringLiteral("UPDATE pesagem_t SET obs = 'observação longa, mais larga que a coluna de antes' WHERE id = 2"));
        // Runs on every way out, including the early return of a failed check, so the longer text
        // cannot reach later tests.
        const auto restaura = qScopeGuard([this] { fx->tdb->exec(QStringLiteral("UPDATE pesagem_t SET obs = NULL WHERE id = 2")); });
        q->close();
        q->open();
        // Too narrow for the long text, so the sum of the widths cannot equal the viewport and
        // confere() no longer applies; only the least widths are checked.
        view.resize(380, 200);
        QCoreApplication::processEvents();
        // Wider than the view now: every text whole, the rest reached by scrolling.
        for (int c = 0; c < model.columnCount(); ++c)
            QVERIFY2(view.columnWidth(c) >= precisa(c),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(c).arg(view.columnWidth(c)).arg(precisa(c))));
        QVERIFY(view.horizontalHeader()->length() > view.viewport()->width());

        // Widths measured once are kept for the next reading, but not across a font change: a
        // larger font widens every column at once and at the next reading.
        const int alturaDoTitulo = view.horizontalHeader()->sizeHint().height();
        QFont maior = view.font();
        maior.setPointSizeF(maior.pointSizeF() * 2);
        view.setFont(maior);
        // Captions are measured with the header's own font, so the header gets the larger one as
        // well.
        view.horizontalHeader()->setFont(maior);
        QCoreApplication::processEvents();
        // Makes sure the larger font has reached the header; otherwise the width checks below
        // would pass without testing anything.
        QVERIFY(view.horizontalHeader()->sizeHint().height() > alturaDoTitulo);
        // Checked before the reopen, so the font change alone must have widened the columns; the
        // second loop repeats it for freshly read rows.
        for (int c = 0; c < model.columnCount(); ++c)
            QVERIFY2(view.columnWidth(c) >= precisa(c),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(c).arg(view.columnWidth(c)).arg(precisa(c))));
        q->close();
        q->open();
        QCoreApplication::processEvents();
        for (int c = 0; c < model.columnCount(); ++c)
            QVERIFY2(view.columnWidth(c) >= precisa(c),
                     qPrintable(QStringLiteral("%1: %2 < %3").arg(c).arg(view.columnWidth(c)).arg(precisa(c))));
    }

    // A grid behind another tab fits the contents it holds when it comes to the front, also
    // when the list was reopened with a longer text while it was hidden.
    void hiddenGridFitsWhenShown()
    {
        DataSetModel frente;
        DataSetModel atras;
        for (DataSetModel *m : {&frente, &atras}) {
            m->addColumn(QStringLiteral("Placa"), QStringLiteral("Placa"));
            m->addColumn(QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"));
            m->setDataSet(q.get());
        }
        // Declared after both models, so it is destroyed first, together with the two views that
        // addTab() handed over to it.
        QTabWidget abas;
        auto *visivel = new BandedTableView;
        auto *oculta = new BandedTableView;
        visivel->setModel(&frente);
        oculta->setModel(&atras);
        visivel->setFitColumns(true);
        oculta->setFitColumns(true);
        abas.addTab(visivel, QStringLiteral("Pendentes"));
        abas.addTab(oculta, QStringLiteral("Fechadas"));
        // Kept narrow, so that a share of spare width does not make column 1 wide enough by
        // chance.
        abas.resize(300, 200);
        abas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&abas));
        const QString longa = QStringLiteral("observação longa, mais larga que a coluna de antes");
        fx->tdb->exec(QStringLiteral("UPDATE pesagem_t SET obs = '%1' WHERE id = 2").arg(longa));
        const auto restaura = qScopeGuard([this] { fx->tdb->exec(QStringLiteral("UPDATE pesagem_t SET obs = NULL WHERE id = 2")); });
        q->close();
        q->open();
        const int precisa = oculta->fontMetrics().horizontalAdvance(longa);
        // No events are processed between the reopen and this check: the visible grid has to be
        // fitted by the time open() returns. The hidden one is judged only after its tab comes to
        // the front.
        QVERIFY(visivel->columnWidth(1) >= precisa);
        abas.setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY2(oculta->columnWidth(1) >= precisa, qPrintable(QStringLiteral("%1 < %2").arg(oculta->columnWidth(1)).arg(precisa)));
    }

    void rowColoursAndCellStylesAsDrawn()
    {
        field(QStringLiteral("Peso Bruto (Kg)")).setDisplayFormat(QStringLiteral(",0"));
        field(QStringLiteral("Tara (Kg)")).setDisplayFormat(QStringLiteral(",0"));
        field(QStringLiteral("Líquido (Kg)")).setDisplayFormat(QStringLiteral(",0"));
        field(QStringLiteral("Data Peso Bruto")).setDisplayFormat(QStringLiteral("hh:nn"));
        DataSetModel model;
        model.addColumn(QStringLiteral("Número Pesagem"), QStringLiteral("Nº Pesagem"));
        const int placa = model.addColumn(QStringLiteral("Placa"), QStringLiteral("Placa"));
        const int bruto = model.addColumn(QStringLiteral("Peso Bruto (Kg)"), QStringLiteral("Peso Bruto (Kg)"));
        model.addColumn(QStringLiteral("Data Peso Bruto"), QStringLiteral("Horário Peso"));
        const int tara = model.addColumn(QStringLiteral("Tara (Kg)"), QStringLiteral("Tara (Kg)"));
        const int liquido = model.addColumn(QStringLiteral("Líquido (Kg)"), QStringLiteral("Líquido (Kg)"));
        model.addColumn(QStringLiteral("PENDENTE_SAIDA"), QStringLiteral("Saída Pendente"));
        // Hidden from the view but still columns of the model; the row colour rule below reads
        // both fields by name.
        model.setColumnVisible(model.addColumn(QStringLiteral("CONFERE_FATURAMENTO")), false);
        model.setColumnVisible(model.addColumn(QStringLiteral("EXISTE_DIVERGENCIA")), false);
        model.addColumn(QStringLiteral("Usuário"), QStringLiteral("Usuário"));
        model.addColumn(QStringLiteral("UF Placa"), QStringLiteral("UF"));
        // A column style is a background and a bold flag. An invalid QColor, as for the net
        // weight, leaves the background alone and sets only the bold type.
        model.setColumnStyle(bruto, {QColor(255, 255, 128), false});
        model.setColumnStyle(tara, {QColor(196, 255, 255), false});
        model.setColumnStyle(liquido, {QColor(), true});
        // The rule captures the model that stores it, by reference, so it must not outlive that
        // model. It compares displayed texts and not raw values, so "1" and "Sim" depend on how
        // those fields are displayed.
        model.setRowTextColor([&model](int row) -> QColor {
            const bool confere = model.displayText(row, QStringLiteral("CONFERE_FATURAMENTO")) == QStringLiteral("1");
            const bool divergente = model.displayText(row, QStringLiteral("EXISTE_DIVERGENCIA")) == QStringLiteral("1");
            // Tested first, so a row that is both confirmed and divergent is red even if its exit
            // is also pending.
            if (confere && divergente)
                return Qt::red;
            if (confere && model.displayText(row, QStringLiteral("PENDENTE_SAIDA")) == QStringLiteral("Sim"))
                return Qt::blue;
            // An invalid colour means no colour of its own: the model then answers ForegroundRole
            // with an invalid variant, as checked for row 2.
            return {};
        });
        model.setDataSet(q.get());

        BandedTableView view;
        view.setModel(&model);
        // The nine columns of the first band include the two hidden ones: 9 + 1 + 1 makes the
        // eleven columns added above.
        view.appendBand(QString(), 9);
        view.appendBand(QStringLiteral("Criação"), 1);
        view.appendBand(QStringLiteral("Alteração"), 1);
        view.setFocusedRowColors(Qt::white, QColor(10, 36, 106));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.resizeColumnsToContents();
        // Exactly the header's length plus the frame on both sides, so the cells to be sampled are
        // not scrolled out of the image. It has to follow resizeColumnsToContents(), which sets
        // that length.
        view.resize(view.bandedHeader()->length() + 2 * view.frameWidth(), 150);
        q->last(); // the focused row is the third: the first two show their own colours

        QCOMPARE(model.data(model.index(0, placa), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(model.data(model.index(1, placa), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        QVERIFY(!model.data(model.index(2, placa), Qt::ForegroundRole).isValid());
        QVERIFY(model.data(model.index(0, liquido), Qt::FontRole).value<QFont>().bold());

        const QImage img = view.grab().toImage();
        // Saved before the pixel checks, so a failed one leaves a picture to look at. The test
        // needs a writable /tmp, because a failed save fails it too.
        QVERIFY(img.save(QStringLiteral("/tmp/widgets-grid.png")));
        const QRect red = cellRect(view, 0, placa), blue = cellRect(view, 1, placa), focused = cellRect(view, 2, placa);
        // Smoothed glyphs have few pixels of full colour, so a handful is enough. The opposite
        // colour must be absent altogether.
        QVERIFY(countPixels(img, red, reddish) > 5);
        QCOMPARE(countPixels(img, red, bluish), 0);
        QVERIFY(countPixels(img, blue, bluish) > 5);
        QCOMPARE(countPixels(img, blue, reddish), 0);
        // Two pixels in from the left edge lies before the text, so the sample is plain
        // background. The focus colour has to fill it, with white text on top.
        QCOMPARE(QColor(img.pixel(focused.left() + 2, focused.center().y())), QColor(10, 36, 106));
        QVERIFY(countPixels(img, focused, whitish) > 5);
        // Taken from rows 1 and 0, not from row 2, which is drawn in the focus colours.
        const QRect gross = cellRect(view, 1, bruto), tare = cellRect(view, 0, tara);
        QCOMPARE(QColor(img.pixel(gross.left() + 2, gross.top() + 2)), QColor(255, 255, 128));
        QCOMPARE(QColor(img.pixel(tare.left() + 2, tare.top() + 2)), QColor(196, 255, 255));
    }
};

// Creates a QApplication before the test object, which widgets cannot do without.
QTEST_MAIN(TestWidgetGrid)
#include "tst_widgets_grid.moc"
