/*
 * Shows an error in a modal dialog, worded by the database where possible, and keeps the raw text
 * for copying. Translate sorts the error: a lost connection gets a fixed message, a text with the
 * accounting marker goes to the list of inconsistencies, and the rest is worded by a database
 * function. The dialog object is reused, so its memo and technical fields hold what the latest
 * error put there. Statements run here sit inside savepoints, because the host may have a
 * transaction open.
 */
#include "U_Erro.h"

#include "framework/U_Datamodule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DbError.h"
#include "platform/db/LostConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Savepoint.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/ModalRunner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

// Set by TModuleApplication and nulled when freed; the handler installed in DBSync tests it and
// falls back to a plain message.
TF_Erro *F_Erro = nullptr;

namespace {
const QColor navy(0, 0, 128);

// The raw text with the server's SQLSTATE, which the database's translation reads.
QString messageOf(const std::exception &e)
{
    // A DbError with state 23505 gives "text [SQLSTATE 23505]", one without a state just its text.
    // Other exceptions are read through what() as UTF-8.
    if (const auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->sqlState().isEmpty() ? d->message()
                                       : d->message() + QStringLiteral(" [SQLSTATE %1]").arg(d->sqlState());
    return QString::fromUtf8(e.what());
}
} // namespace

// The size is fixed, so the children are placed by absolute coordinates instead of a layout. The
// texts stay empty until retranslateUi runs at the end, when the widgets and actions it writes to
// exist.
TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, navy);
    setPalette(pal);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setGeometry(90, 70, 53, 57);
    Image2->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setGeometry(159, 50, 305, 110);
    // With this policy the memo emits a signal instead of opening Qt's standard text menu;
    // PopupMenu1 is shown from the connection below.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(364, 169, 100, 25);
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    SpeedButton1->setStyleSheet(QStringLiteral("QPushButton { color: #000080; border: 1px solid #000080; }"
                                               "QPushButton:focus { background: #e8e8f4; }"));
    SpeedButton1->setDefault(true);

    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));

    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu1->exec(Memo1->mapToGlobal(p)); });
    retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed. The dialog outlives such
    // changes, so its captions must be rewritten in place.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void TF_Erro::paintEvent(QPaintEvent *)
{
    // A light band behind the icon and a thin frame: the dialog has no window border of its own.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(0, 0, 150, height()), QColor(236, 240, 248));
    p.setPen(QPen(navy, 1));
    // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's size; at 479
    // by 208 the unadjusted frame would lose both edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

// Reads the displayed text back from the memo, so the result is meaningful once an error has been
// shown. The state gets a line of its own when there is one.
QString TF_Erro::informacoesTecnicas() const
{
    QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    if (!sEstadoSql.isEmpty())
        linhas << QStringLiteral("SQLSTATE ") + sEstadoSql;
    return linhas.join(u'\n');
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}

void TF_Erro::Translate(QObject *, const std::exception &e)
{
    const auto *d = dynamic_cast<const db::DbError *>(&e);
    // This branch runs no statement, since the session is gone. The flag it sets is cleared by
    // DBSync at the next hand-over.
    if (d && db::isConnectionLost(*d)) {
        // The database cannot word it: it is gone. The module says so in the session's language.
        if (DataModule_Library)
            DataModule_Library->perdaAvisada = true;
        sMensagemTecnica = messageOf(e);
        Memo1->setPlainText(tr("Conexão com o banco de dados perdida! Feche o sistema e entre novamente."));
        ui::runModal(*this);
        return;
    }
    trata(messageOf(e), d ? d->sqlState() : QString());
}

void TF_Erro::Translate(QObject *, const QString &message)
{
    trata(message, QString());
}

// The state is stored before the branch because mostra receives the message alone. The marker is
// matched anywhere in the text, with case respected.
void TF_Erro::trata(const QString &message, const QString &sqlState)
{
    sEstadoSql = sqlState;
    if (message.contains(QLatin1String("CTB_ONLINE"))) {
        inconsistenciaContabil(message);
        return;
    }
    mostra(message);
}

void TF_Erro::mostra(const QString &message)
{
    sMensagemTecnica = message;
    // Starting from the raw text means a failure at any step below still leaves something to show.
    QString shown = message;
    try {
        db::TempQuery q;
        q->setSql(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
        // Bound as a parameter, so quotes inside the error text cannot break the statement.
        q->paramByName(QStringLiteral("1")).setAsString(message);
        // In PostgreSQL a failed statement blocks the rest of its transaction; the savepoint
        // confines the failure to this query. Being declared after q, the guard is destroyed
        // before it.
        db::Savepoint guarda(q->database(), QStringLiteral("balanca_erro"));
        q->open();
        guarda.release();
        shown = q->fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception &) {
        // Without the database (a lost connection, for one) the raw text is the best there is.
    }
    Memo1->setPlainText(shown);
    // Opened outside the try block, so neither the query nor the savepoint is held while the
    // operator reads.
    ui::runModal(*this);
}

void TF_Erro::inconsistenciaContabil(const QString &message)
{
    // Stores what the failed accounting found; the list of inconsistencies is shown from there.
    // The dialog may show inside the host's transaction: each of its statements fails alone.
    auto run = [](const QString &sql) {
        db::TempQuery q;
        q->setSql(sql);
        db::Savepoint guarda(q->database(), QStringLiteral("balanca_erro"));
        q->execSql();
        guarda.release();
    };
    // Its destructor clears the stored findings on each way out, including an exception from the
    // statement that stores them. Errors are swallowed there because an exception leaving a
    // destructor would end the program. If the first statement fails, the delete is skipped.
    struct Reset {
        std::function<void(const QString &)> run;
        ~Reset()
        {
            try {
                run(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
                run(QStringLiteral("delete from tervo_fis.inconsistencia_contabilizacao"));
            } catch (const std::exception &) {
            }
        }
    } reset{run};
    run(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    bool listada = false;
    {
        // Released before the reset above, also when showing it fails.
        TF_ProcessarContabilizacaoInconsistencia lista(QApplication::activeWindow());
        // Closing first makes open run the query afresh, so it reads the rows stored just above
        // whatever the form's constructor did.
        lista.Q_Inconsistencia->close();
        lista.Q_Inconsistencia->open();
        if (!lista.Q_Inconsistencia->isEmpty()) {
            listada = true;
            ui::runModal(lista);
        }
    }
    // Nothing recorded: the failure must not pass unseen.
    if (!listada)
        mostra(message);
}
