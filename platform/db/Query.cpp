/*
 * Runs a statement, copies its whole result into memory and lets callers move over, edit, insert
 * and delete the rows. Each row keeps its values as read and its current ones, while the record
 * being edited lives in a separate buffer until post(). Without cached updates, post() and
 * deleteRecord() write through applyRow() at once; with them, changes gather in the rows and in
 * m_deleted until applyUpdates() sends them in the order they were made. After that,
 * commitUpdates() accepts the changes or cancelUpdates() drops them. Moving the cursor first
 * settles an open edit through checkBrowseMode().
 */
#include "Query.h"

#include "Database.h"
#include "DbError.h"
#include "LostConnection.h"
#include "SqlText.h"
#include "TimestampTexts.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>
#include <vector>

namespace db {

namespace {

// The server's text and SQLSTATE; a session the failure broke counts as lost (LostConnection.h).
DbError statementError(const Database &database, const QSqlQuery &q)
{
    return db::statementError(database, q.lastError());
}

// Folds the driver's number types into Int, LongLong and Double, so a Short column and a UInt
// column both become Int fields; other types pass unchanged.
QMetaType::Type normalType(QMetaType::Type t)
{
    switch (t) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::UInt: return QMetaType::Int;
    case QMetaType::ULongLong: case QMetaType::Long: return QMetaType::LongLong;
    case QMetaType::Float: return QMetaType::Double;
    default: return t;
    }
}

// The driver reads varchar(n), char(n) and numeric(p,s) from the column's type modifier.
void setColumnLimits(Field &f, const QSqlField &column)
{
    enum { BpcharOid = 1042, VarcharOid = 1043, NumericOid = 1700 };
    // The arguments are text length, precision and scale: varchar(40) gives 40, -1, -1 and
    // numeric(10,2) gives 0, 10, 2. The default branch matters too, because open() may reuse a
    // field that still holds earlier limits.
    switch (column.typeID()) {
    case BpcharOid: case VarcharOid: f.setLimits(column.length(), -1, -1); break;
    case NumericOid:
        f.setLimits(0, column.length(), column.length() > 0 ? column.precision() : -1);
        break;
    default: f.setLimits(0, -1, -1);
    }
}

bool firstKeywordWrites(const QString &sql)
{
    // Skip comments and blanks, then look at the verb.
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql.at(i).isSpace()) { ++i; continue; }
        if (sql.mid(i, 2) == QLatin1String("--")) { while (i < n && sql.at(i) != u'\n') ++i; continue; }
        if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            continue;
        }
        break;
    }
    const QString verb = sql.mid(i, 6).toUpper();
    return verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE") || verb == QLatin1String("INSERT");
}

} // namespace

Query::Query(QObject *parent) : QObject(parent) {}

Query::~Query()
{
    // The database object may be gone before this one, so the pointer is compared with what the
    // name finds now and followed only when they match.
    if (m_registeredWith && Database::find(m_databaseName) == m_registeredWith)
        m_registeredWith->unregisterDataSet(this);
}

void Query::setDatabaseName(const QString &name)
{
    // Closing comes before the rename because close() looks up the registered database by the old
    // name.
    if (active())
        close();
    m_databaseName = name;
}

Database &Query::database() const
{
    return Database::byName(m_databaseName);
}

void Query::setSql(const QStringList &lines)
{
    if (active())
        close();
    // The flag belongs to the old text, so prepare() must be called again after each change of the
    // statement.
    m_prepared = false;
    m_sql = lines;
    m_params.rebuild(paramNames(sqlText()));
}

// Goes through setSql(), so each added line closes an open data set, drops the prepared flag and
// reads the parameter names again.
void Query::addSql(const QString &line)
{
    QStringList lines = m_sql;
    lines << line;
    setSql(lines);
}

// Sends no statement here: it looks up the database and sets the flag that makes open() try
// execPrepared() first.
void Query::prepare()
{
    database();
    m_prepared = true;
}

QString Query::boundSql(const QString &text, const std::function<bool(const QString &, QVariant &)> &valueOf) const
{
    const QSqlDatabase c = database().session();
    // Checked before every statement: the host may switch the setting in the shared session.
    requireStandardStrings(c);
    return bindParams(text, valueOf, c.driver());
}

void Query::checkActive() const
{
    if (!active())
        throw DbError(tr("Operação não permitida em um conjunto de dados fechado"));
}

// stateChanged() goes out only on a real change, and after m_state is set, so its receivers
// already see the new state.
void Query::setState(DataSetState s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
}

void Query::open()
{
    if (active())
        return;
    fire(beforeOpen);
    Database &d = database();
    QSqlQuery q(d.connection());
    // Rows are read once, in order, and copied into m_rows, so the driver need not support moving
    // backwards.
    q.setForwardOnly(true);
    // The prepared way is tried only after prepare(); when execPrepared() answers false, the same
    // statement runs as plain text with its values written in.
    if (!(m_prepared && d.execPrepared(q, preparedStatement())) && !q.exec(statementText()))
        throw statementError(database(), q);
    const QSqlRecord rec = q.record();
    // An UPDATE without RETURNING has no columns and is refused here; execSql() is the call for
    // such commands.
    if (rec.isEmpty())
        throw DbError(tr("O comando não retorna registros"));

    // Keep the fields (and their labels and formats) when the columns are the same as before.
    bool same = int(m_fields.size()) == rec.count();
    for (int i = 0; same && i < rec.count(); ++i)
        same = m_fields[i]->fieldName() == rec.fieldName(i);
    if (!same) {
        m_fields.clear();
        m_fieldPtrs.clear();
        m_fieldIndex.clear();
        for (int i = 0; i < rec.count(); ++i) {
            const auto type = normalType(QMetaType::Type(rec.field(i).metaType().id()));
            m_fields.push_back(std::make_unique<Field>(this, i, rec.fieldName(i), type));
            m_fieldPtrs << m_fields.back().get();
            // of two names that differ only in letter case, the first is the one found
            const QString key = rec.fieldName(i).toCaseFolded();
            if (!m_fieldIndex.contains(key))
                m_fieldIndex.insert(key, m_fields.back().get());
        }
    }
    // Limits are set again even on kept fields, since a column's length or precision may differ
    // between two runs.
    for (int i = 0; i < rec.count(); ++i)
        setColumnLimits(*m_fields[i], rec.field(i));
    m_rows.clear();
    m_deleted.clear();
    const int n = rec.count();
    // Date and timestamp columns are found once, before the loop, instead of for every cell.
    std::vector<bool> time(n);
    for (int i = 0; i < n; ++i) {
        const int type = rec.field(i).metaType().id();
        time[i] = type == QMetaType::QDateTime || type == QMetaType::QDate;
    }
    while (q.next()) {
        auto row = std::make_unique<Row>();
        row->original.reserve(n);
        for (int i = 0; i < n; ++i) {
            const Field &f = *m_fields[i];
            row->original.append(time[i] ? timestampValue(q, i, f.dataType(), [&f](const QVariant &v) { return f.convert(v); })
                                         : f.convert(q.value(i)));
        }
        // The two lists share their storage until one of them is changed, so keeping both costs
        // little for rows nobody edits.
        row->current = row->original;
        m_rows.push_back(std::move(row));
    }
    // next() also returns false when fetching fails midway; without this check a broken read would
    // pass for a shorter result.
    if (q.lastError().isValid())
        throw statementError(database(), q);
    m_cursor = 0;
    // A freshly opened set stands at its beginning; both marks are true only when it has no rows.
    m_bof = true;
    m_eof = m_rows.empty();
    m_registeredWith = &d;
    d.registerDataSet(this);
    setState(DataSetState::Browse);
    emit dataReset();
    fire(afterOpen);
    if (!isEmpty())
        fire(afterScroll);
}

void Query::close()
{
    // The mark is the address of a row that is about to be destroyed. It is dropped even when the
    // set is already closed, so that a later row at the same address cannot match it.
    m_changeAtCommit = nullptr;
    if (!active())
        return;
    fire(beforeClose);
    if (m_registeredWith && Database::find(m_databaseName) == m_registeredWith)
        m_registeredWith->unregisterDataSet(this);
    m_registeredWith = nullptr;
    m_rows.clear();
    m_deleted.clear();
    // An edit not yet posted is thrown away, as are cached changes not yet applied; close() writes
    // nothing.
    m_buffer.clear();
    m_cursor = 0;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    emit dataReset();
    fire(afterClose);
}

// A name missing from m_params makes the callback answer false, which leaves that name to
// bindParams().
QString Query::statementText() const
{
    return boundSql(sqlText(), [this](const QString &n, QVariant &v) {
        const Param *p = m_params.find(n);
        if (!p) return false;
        v = p->value();
        return true;
    });
}

// Returns text, parameter types and literals as separate parts, where statementText() writes the
// values into one text.
Database::Statement Query::preparedStatement() const
{
    const QSqlDatabase c = database().session();
    requireStandardStrings(c);
    PositionalSql p = bindPositional(sqlText(), [this](const QString &n, QVariant &v) {
        const Param *param = m_params.find(n);
        if (!param) return false;
        v = param->value();
        return true;
    }, c.driver());
    return {std::move(p.text), std::move(p.types), std::move(p.literals), true};
}

// The parameters are bound now, not at the commit, so later changes to their values do not reach
// the queued statement.
void Query::execAtCommit() { database().runAtCommit(statementText()); }

int Query::execSql()
{
    const QString text = statementText();
    QSqlQuery q(database().connection());
    q.setForwardOnly(true);
    if (!q.exec(text))
        throw statementError(database(), q);
    // The driver's count is kept as it comes; Qt gives -1 when the number of rows cannot be
    // determined.
    m_rowsAffected = q.numRowsAffected();
    return m_rowsAffected;
}

// --- cursor ---------------------------------------------------------------------------------

void Query::moveTo(int row)
{
    const int old = m_cursor;
    // With no rows the cursor becomes 0, so a cursor of 0 does not prove that a record exists;
    // isEmpty() must be asked.
    m_cursor = std::clamp(row, 0, std::max(0, recordCount() - 1));
    if (old != m_cursor)
        emit currentChanged(m_cursor);
}

// Returns the distance really covered, with its sign. With 5 rows and the cursor at 3, moveBy(4)
// aims at 7, moves 1 and sets m_eof; moveBy(1) reaches the same last row without setting it. The
// end mark therefore means an attempt to go past the last row, not merely standing on it.
int Query::moveBy(int distance)
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    int moved = 0;
    // At a mark already set in the asked direction nothing moves and 0 is returned, yet
    // afterScroll still fires.
    if ((distance > 0 && !m_eof) || (distance < 0 && !m_bof)) {
        m_eof = m_bof = false;
        const int target = m_cursor + distance;
        if (target >= recordCount()) {
            moved = recordCount() - 1 - m_cursor;
            m_eof = true;
        } else if (target < 0) {
            moved = -m_cursor;
            m_bof = true;
        } else {
            moved = distance;
        }
        if (isEmpty()) m_eof = m_bof = true;
        moveTo(m_cursor + moved);
    }
    fire(afterScroll);
    return moved;
}

void Query::first()
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    moveTo(0);
    m_bof = true;
    m_eof = isEmpty();
    fire(afterScroll);
}

void Query::last()
{
    checkActive();
    checkBrowseMode();
    fire(beforeScroll);
    moveTo(recordCount() - 1);
    m_eof = true;
    m_bof = isEmpty();
    fire(afterScroll);
}

void Query::setRecNo(int recNo)
{
    checkActive();
    // Record numbers start at 1 while m_cursor starts at 0. A number out of range, or that of the
    // current record, is ignored without events.
    if (recNo < 1 || recNo > recordCount() || recNo == this->recNo())
        return;
    checkBrowseMode();
    fire(beforeScroll);
    moveTo(recNo - 1);
    m_bof = m_eof = false;
    fire(afterScroll);
}

// Searches the rows in memory from the top, not from the cursor, and stops at the first match. A
// miss returns false and leaves the cursor where it is, but an open edit has been posted or
// cancelled by then.
bool Query::locate(const QString &fieldList, const QVariant &values, LocateOptions options)
{
    checkActive();
    checkBrowseMode();
    QList<Field *> keys;
    for (const QString &n : fieldList.split(u';', Qt::SkipEmptyParts))
        keys << &fieldByName(n.trimmed());
    // One key takes the value as it stands; several keys, as in "ano;mes", need a list with one
    // value for each, in the same order.
    const QVariantList wanted = keys.size() == 1 ? QVariantList{values} : values.toList();
    if (wanted.size() != keys.size())
        throw DbError(tr("Número de valores diferente do número de campos"));

    auto matches = [&](const Row &row) {
        for (int k = 0; k < keys.size(); ++k) {
            const QVariant &have = row.current.at(keys[k]->index());
            const QVariant &want = wanted.at(k);
            // A null matches only a null, so a missing value is never taken for 0 or for empty
            // text.
            if (have.isNull() || want.isNull()) {
                if (have.isNull() != want.isNull()) return false;
                continue;
            }
            if (keys[k]->isNumeric()) {
                bool ok = false;
                const double w = want.toDouble(&ok);
                // A wanted value that is not a number, such as "abc", matches no row instead of
                // counting as 0.
                if (!ok || have.toDouble() != w) return false;
            } else if (keys[k]->isDateTime()) {
                if (keys[k]->asDateTime().isValid() && have.toDateTime() != want.toDateTime()) return false;
            } else {
                const QString h = have.toString(), w = want.toString();
                const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                // partialKey applies to text keys only: "Mar" then finds "Maria", while numbers
                // must still be equal.
                if (options.partialKey ? !h.startsWith(w, cs) : h.compare(w, cs) != 0) return false;
            }
        }
        return true;
    };
    for (int i = 0; i < recordCount(); ++i) {
        if (matches(*m_rows[i])) {
            fire(beforeScroll);
            moveTo(i);
            m_bof = m_eof = false;
            fire(afterScroll);
            return true;
        }
    }
    return false;
}

// --- fields -----------------------------------------------------------------------------------

Field *Query::findField(const QString &name) const
{
    // Saves and screens look fields up by name many times over (a save binds every column).
    return m_fieldIndex.value(name.toCaseFolded(), nullptr);
}

Field &Query::fieldByName(const QString &name) const
{
    if (Field *f = findField(name))
        return *f;
    throw DbError(tr("Campo '%1' não encontrado").arg(name));
}

// Returns a reference to live storage: the buffer during an edit, otherwise the row's current
// values. It must not be kept across a post, a move or a close. The static empty list gives the
// reference something to point to when there are no rows.
const QList<QVariant> &Query::currentValues() const
{
    static const QList<QVariant> none;
    if (editing())
        return m_buffer;
    if (m_rows.empty())
        return none;
    return m_rows[m_cursor]->current;
}

QVariant Query::valueAt(int row, int column) const
{
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        return {};
    // The edited row shows its buffer, so a grid displays what is being typed before post() stores
    // it.
    if (editing() && row == m_cursor)
        return m_buffer.at(column);
    return m_rows[row]->current.at(column);
}

QString Query::displayTextAt(int row, int column) const
{
    const Field &f = field(column);
    return Field::textOf(valueAt(row, column), f.dataType(), f.displayFormat());
}

void Query::requireEditing() const
{
    if (!editing())
        throw DbError(tr("O registro não está em modo de edição ou inclusão"));
}

void Query::setFieldValue(int index, const QVariant &v)
{
    requireEditing();
    Field &f = *m_fieldPtrs.at(index);
    const QVariant converted = f.convert(v);
    // The limits are checked on the converted value and before the buffer is touched, so a refused
    // value leaves the old one in place.
    f.checkLimits(converted);
    QVariant &slot = m_buffer[index];
    // The null flag is compared on its own, so going from null to 0 or to empty text counts as a
    // change even if the two values compare equal.
    const bool changed = slot.isNull() != converted.isNull() || slot != converted;
    slot = converted;
    if (f.isBlob())
        m_bufferBlobModified.setBit(index);
    // Set even when the value stays the same, so any assignment makes checkBrowseMode() post the
    // record instead of cancelling it.
    m_bufferModified = true;
    if (changed)
        emit rowChanged(m_cursor);
    // Runs after the value is stored, so the handler reads the new one, and it also runs when
    // nothing changed.
    if (f.onChange)
        f.onChange(f);
}

// --- editing ----------------------------------------------------------------------------------

void Query::insertAt(int row)
{
    m_changeAtCommit = nullptr;
    checkActive();
    // Settling the previous edit may remove an unposted row, so the position is clamped only
    // further down, against the count that is left.
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    auto r = std::make_unique<Row>();
    for (Field *f : m_fieldPtrs)
        r->original.append(QVariant(QMetaType(f->dataType())));
    // Nulls typed like their fields form the blank record. The row joins m_rows at once, so
    // recordCount() includes it before post(), and cancel() has to take it out again.
    r->current = r->original;
    r->status = UpdateStatus::Inserted;
    row = std::clamp(row, 0, recordCount());
    m_buffer = r->current;
    m_bufferBlobModified = QBitArray(fieldCount());
    m_bufferModified = false;
    emit rowAboutToBeInserted(row);
    m_rows.insert(m_rows.begin() + row, std::move(r));
    m_cursor = row;
    m_bof = m_eof = false;
    emit rowInserted(row);
    emit currentChanged(row);
    setState(DataSetState::Insert);
    // Fired once the state is Insert, because setFieldValue() refuses values outside an edit. A
    // default set here marks the buffer as modified, so leaving the record posts it.
    fire(onNewRecord);
    fire(afterInsert);
    fire(afterScroll);
}

void Query::insert() { insertAt(isEmpty() ? 0 : m_cursor); }
void Query::append() { insertAt(recordCount()); }

void Query::edit()
{
    checkActive();
    if (editing())
        return;
    m_changeAtCommit = nullptr;
    if (isEmpty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // The edit works on a copy; row.current stays untouched until post(), which is why cancel()
    // only has to drop the buffer.
    m_buffer = m_rows[m_cursor]->current;
    m_bufferBlobModified = QBitArray(fieldCount());
    m_bufferModified = false;
    setState(DataSetState::Edit);
    fire(afterEdit);
}

// Asks the listeners to hand over values they still hold. An exception must not pass through a Qt
// signal, so a failure is kept in m_recordUpdateError and thrown again here, after the member has
// been emptied.
void Query::requestRecordUpdate()
{
    m_recordUpdateError = nullptr;
    emit updateRecordRequested();
    if (std::exception_ptr e = std::exchange(m_recordUpdateError, nullptr))
        std::rethrow_exception(e);
}

void Query::post()
{
    requestRecordUpdate();
    // Tested only after the request above, because a listener may have ended the edit meanwhile.
    if (!editing())
        return;
    fire(beforePost);
    Row &row = *m_rows[m_cursor];
    const bool inserting = m_state == DataSetState::Insert;
    if (!m_cachedUpdates) {
        if (!m_updateObject)
            throw DbError(tr("Não é possível modificar um conjunto de dados somente leitura"));
        // The write comes before any change to the row: if it throws, buffer and state are as they
        // were, and the user can correct the record and post again.
        applyRow(inserting ? UpdateKind::Insert : UpdateKind::Modify, row, m_buffer);
        // Values the server returned, such as a generated key, replace those in the buffer before
        // it becomes both the original and the current values.
        for (const auto &[index, value] : std::as_const(row.returned))
            m_buffer[index] = value;
        row.returned.clear();
        row.original = m_buffer;
        row.current = m_buffer;
        row.status = UpdateStatus::Unmodified;
    } else {
        row.current = m_buffer;
        if (row.blobModified.size() != m_bufferBlobModified.size())
            row.blobModified = QBitArray(m_bufferBlobModified.size());
        // Collects the changed blobs over several posts, since the cached row is sent once for all
        // of them.
        row.blobModified |= m_bufferBlobModified;
        // A row still marked Inserted keeps that status when edited again, so it is sent as one
        // INSERT with its latest values.
        if (row.status == UpdateStatus::Unmodified)
            row.status = UpdateStatus::Modified;
        // Each post moves the row to the end of the sending order: if A is posted, then B, then A
        // again, B has 2 and A has 3, so B goes first.
        row.changeSeq = ++m_changeSeq;
    }
    m_buffer.clear();
    setState(DataSetState::Browse);
    emit rowChanged(m_cursor);
    fire(afterPost);
}

void Query::cancel()
{
    m_changeAtCommit = nullptr;
    if (!editing())
        return;
    fire(beforeCancel);
    const bool dropRow = m_state == DataSetState::Insert;
    m_buffer.clear();
    // The state leaves Insert before the row is removed, so nobody reads the emptied buffer as the
    // current record.
    setState(DataSetState::Browse);
    if (dropRow) {
        const int row = m_cursor;
        emit rowAboutToBeRemoved(row);
        m_rows.erase(m_rows.begin() + row);
        emit rowRemoved(row);
        m_cursor = std::clamp(row, 0, std::max(0, recordCount() - 1));
        m_bof = m_eof = isEmpty();
        emit currentChanged(m_cursor);
    } else {
        emit rowChanged(m_cursor);
    }
    fire(afterCancel);
    if (dropRow)
        fire(afterScroll);
}

void Query::checkBrowseMode()
{
    if (!editing())
        return;
    // Comes before the test of m_bufferModified, because a value still held by a listener would
    // otherwise be lost in cancel().
    requestRecordUpdate();
    if (m_bufferModified)
        post();
    else
        cancel();
}

void Query::deleteRecord()
{
    checkActive();
    // A record not yet posted is unknown to the database, so deleting it is the same as cancelling
    // the insert.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw DbError(tr("Não é possível excluir: nenhum registro"));
    fire(beforeDelete);
    fire(beforeScroll);
    const int rowIndex = m_cursor;
    Row &row = *m_rows[rowIndex];
    if (!m_cachedUpdates) {
        if (!m_updateObject)
            throw DbError(tr("Não é possível modificar um conjunto de dados somente leitura"));
        // The DELETE runs before the row leaves memory, so a failure keeps the record on screen.
        applyRow(UpdateKind::Delete, row, row.current);
    }
    m_buffer.clear();
    setState(DataSetState::Browse);
    emit rowAboutToBeRemoved(rowIndex);
    std::unique_ptr<Row> taken = std::move(m_rows[rowIndex]);
    m_rows.erase(m_rows.begin() + rowIndex);
    // A cached row the database never received simply vanishes. Others move to m_deleted with
    // their original values, which the later DELETE needs for its OLD_ parameters.
    if (m_cachedUpdates && taken->status != UpdateStatus::Inserted) {
        taken->status = UpdateStatus::Deleted;
        taken->changeSeq = ++m_changeSeq;
        taken->deletedAt = rowIndex;
        m_deleted.push_back(std::move(taken));
    }
    emit rowRemoved(rowIndex);
    m_cursor = std::clamp(rowIndex, 0, std::max(0, recordCount() - 1));
    m_bof = m_eof = isEmpty();
    emit currentChanged(m_cursor);
    fire(afterDelete);
    fire(afterScroll);
}

// --- cached updates ---------------------------------------------------------------------------

void Query::setCachedUpdates(bool on)
{
    if (on == m_cachedUpdates)
        return;
    // Pending changes would have no way to be sent once the cache is off, so they must be applied
    // and committed, or cancelled, first.
    if (!on && updatesPending())
        throw DbError(tr("Há alterações pendentes no cache"));
    m_cachedUpdates = on;
}

bool Query::updatesPending() const
{
    if (!m_deleted.empty())
        return true;
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const auto &r) { return r->status != UpdateStatus::Unmodified; });
}

// During an insert the answer is Inserted; during an edit it is the row's status from its last
// post, not that of the open buffer.
UpdateStatus Query::updateStatus() const
{
    if (isEmpty())
        return UpdateStatus::Unmodified;
    if (m_state == DataSetState::Insert)
        return UpdateStatus::Inserted;
    return m_rows[m_cursor]->status;
}

void Query::applyRow(UpdateKind kind, Row &row, const QList<QVariant> &newValues)
{
    if (!m_updateObject || m_updateObject->sql(kind).isEmpty())
        throw DbError(tr("Comando de atualização não definido"));
    const QString text = m_updateObject->sql(kind).join(u'\n');
    const QString bound = boundSql(text, [&](const QString &name, QVariant &v) {
        // OLD_ names bind the value as read, other names the new one: in "SET id = :ID WHERE id =
        // :OLD_ID", changing 7 to 8 writes 8 where the id is 7. If no field matches the rest of
        // the name, the whole name is tried, so a column really called OLD_X still binds.
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            if (const Field *f = findField(name.mid(4))) {
                v = row.original.at(f->index());
                return true;
            }
        }
        if (const Field *f = findField(name)) {
            v = newValues.at(f->index());
            return true;
        }
        return false;
    });
    // The mark is cleared whatever the comparison gives, so it serves a single write. A delete is
    // sent at once even for the marked row.
    if (std::exchange(m_changeAtCommit, nullptr) == &row && kind != UpdateKind::Delete) {
        // The callback keeps the row's address. Rows are held by pointer, so inserting or removing
        // neighbours does not move them, but this row and the query must still exist when the
        // answer arrives.
        Row *changed = &row;
        database().runChangeAtCommit(bound, [this, text, changed](const Database::Answer &a) {
            QList<std::pair<QString, QVariant>> first;
            for (qsizetype i = 0; !a.rows.isEmpty() && i < a.columns.size(); ++i) {
                const QString &v = a.rows.first().value(i);
                // The answer comes as text; a null string becomes a null value here, and
                // keepAnswer() converts the rest to each field's type.
                first.append({a.columns.at(i), v.isNull() ? QVariant() : QVariant(v)});
            }
            keepAnswer(text, *changed, a.columns.isEmpty() ? a.rowsAffected : int(a.rows.size()), first);
        });
        return;
    }
    QSqlQuery q(database().connection());
    q.setForwardOnly(true);
    if (!q.exec(bound))
        throw statementError(database(), q);
    int affected = q.numRowsAffected();
    QList<std::pair<QString, QVariant>> first;
    if (q.isSelect()) {
        affected = 0;
        // With RETURNING, the count is the number of rows answered. All are read to detect more
        // than one, but only the first is kept for its values.
        while (q.next()) {
            if (affected++ > 0)
                continue;
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                first.append({rec.fieldName(i), q.value(i)});
        }
    }
    keepAnswer(text, row, affected, first);
}

// A statement with RETURNING answers with the rows it wrote; its values are kept aside until the
// commit, since a rolled-back save must leave the values as read. A write that touched no row, or
// more than one, found the row changed or gone since it was read.
void Query::keepAnswer(const QString &text, Row &row, int affected, const QList<std::pair<QString, QVariant>> &firstRow)
{
    row.returned.clear();
    for (const auto &[name, value] : firstRow)
        if (const Field *f = findField(name))
            row.returned.append({f->index(), f->convert(value)});
    if (firstKeywordWrites(text) && affected != 1) {
        // Emptied before the throw, so a later commitUpdates() cannot copy values from a write
        // that was refused.
        row.returned.clear();
        throw UpdateConflict::rowChangedSinceRead();
    }
}

UpdateConflict UpdateConflict::rowChangedSinceRead()
{
    return UpdateConflict(Query::tr("O registro foi alterado ou excluído por outro usuário desde que foi lido. "
                                    "Atualize a consulta e repita a operação."));
}

// Sends the cached changes but leaves every status as it is, so after a rollback the same call can
// send them again. The caller runs it inside a transaction and calls commitUpdates() once that has
// committed.
void Query::applyUpdates()
{
    checkActive();
    checkBrowseMode();
    std::vector<Row *> pending;
    for (auto &r : m_rows)
        if (r->status != UpdateStatus::Unmodified)
            pending.push_back(r.get());
    for (auto &r : m_deleted)
        pending.push_back(r.get());
    // Order matters between rows: deleting code 10 and then inserting a new row with code 10 works
    // only if the DELETE is sent first.
    std::sort(pending.begin(), pending.end(), [](Row *a, Row *b) { return a->changeSeq < b->changeSeq; });
    for (Row *r : pending) {
        const UpdateKind kind = r->status == UpdateStatus::Inserted ? UpdateKind::Insert
                              : r->status == UpdateStatus::Deleted  ? UpdateKind::Delete
                                                                    : UpdateKind::Modify;
        applyRow(kind, *r, r->current);
    }
}

// To be called only after the transaction has committed: from here the current values count as
// those in the database, and cancelUpdates() can no longer bring the older ones back.
void Query::commitUpdates()
{
    for (auto &r : m_rows) {
        for (const auto &[index, value] : std::as_const(r->returned))
            r->current[index] = value;
        r->returned.clear();
        r->original = r->current;
        r->status = UpdateStatus::Unmodified;
        r->blobModified.fill(false);
    }
    m_deleted.clear();
}

void Query::cancelUpdates()
{
    m_changeAtCommit = nullptr;
    if (!active())
        return;
    // The open edit ends first, which also removes an unposted new row, so the loop below meets
    // only posted ones.
    if (editing())
        cancel();
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if ((*it)->status == UpdateStatus::Inserted) {
            // erase() returns the next row, so the iterator must not be advanced again in this
            // branch.
            it = m_rows.erase(it);
            continue;
        }
        (*it)->current = (*it)->original;
        (*it)->returned.clear();
        (*it)->status = UpdateStatus::Unmodified;
        (*it)->blobModified.fill(false);
        ++it;
    }
    std::sort(m_deleted.begin(), m_deleted.end(), [](const auto &a, const auto &b) { return a->deletedAt < b->deletedAt; });
    for (auto &r : m_deleted) {
        r->status = UpdateStatus::Unmodified;
        r->returned.clear();
        // Dropping the inserted rows may leave fewer rows than at the time of the deletion: a
        // stored position of 5 with 3 rows left becomes 3, the end of the list.
        const int at = std::clamp(r->deletedAt, 0, recordCount());
        m_rows.insert(m_rows.begin() + at, std::move(r));
    }
    m_deleted.clear();
    // The row count may have changed in both directions, so the cursor keeps its number where
    // possible and not necessarily its record.
    m_cursor = std::clamp(m_cursor, 0, std::max(0, recordCount() - 1));
    m_bof = m_eof = isEmpty();
    emit dataReset();
}

} // namespace db
