#pragma once
// The record-panel grid of the filter dialog: one panel per criterion of the criteria table, each
// with the connector, field and operator boxes and the two value boxes. A change is written into
// its row at once; entering a panel's control makes its row the current one, which is drawn
// highlighted. Eight panels show at a time; more scroll.
#include <QPointer>
#include <QScrollArea>
#include <QStringList>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QVBoxLayout;

namespace db {
class Query;
}

class TCriterioCtrlGrid : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int linhasVisiveis = 8;

    explicit TCriterioCtrlGrid(QWidget *parent = nullptr);
    ~TCriterioCtrlGrid() override;

    void setDataSet(db::Query *criterios);
    // Field names offered by the field boxes, each shown by its caption (titulos, in the same
    // order; the name where a caption is missing) and kept as the item's data.
    void setCampos(const QStringList &campos, const QStringList &titulos = {});
    const QStringList &campos() const { return m_campos; }
    const QStringList &titulos() const { return m_titulos; }

    int rowCount() const { return int(m_rows.size()); }
    QFrame *painel(int row) const { return m_rows.at(row).painel; }
    QComboBox *conector(int row) const { return m_rows.at(row).conector; } // DBComboBox3
    QComboBox *campo(int row) const { return m_rows.at(row).campo; }       // DBComboBox1
    QComboBox *operador(int row) const { return m_rows.at(row).operador; } // DBComboBox2
    QLineEdit *valor1(int row) const { return m_rows.at(row).valor1; }     // DBEdit1
    QLineEdit *valor2(int row) const { return m_rows.at(row).valor2; }     // DBEdit2

    QSize sizeHint() const override;

signals:
    // The operator box of a row changed (already written into the row).
    void operadorAlterado(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Linha {
        QFrame *painel = nullptr;
        QComboBox *conector = nullptr;
        QComboBox *campo = nullptr;
        QComboBox *operador = nullptr;
        QLineEdit *valor1 = nullptr;
        QLineEdit *valor2 = nullptr;
    };

    void rebuild();
    void refresh(int row);
    void highlight();
    void write(int row, const char *field, const QString &value);
    void makeCurrent(int row);
    int rowOf(QObject *control) const;
    int panelHeight() const;

    QPointer<db::Query> m_q;
    QList<QMetaObject::Connection> m_connections;
    QStringList m_campos;
    QStringList m_titulos;
    QWidget *m_body;
    QVBoxLayout *m_layout;
    std::vector<Linha> m_rows;
};
