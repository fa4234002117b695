#pragma once
// The statements that write a dataset's cached changes: ":FIELD" takes the record's new value,
// ":OLD_FIELD" the value as it was read (quoted names allowed: :"OLD_Número Pesagem").
#include <QStringList>

namespace db {

enum class UpdateKind { Modify, Insert, Delete };

class UpdateSql {
public:
    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;

    const QStringList &sql(UpdateKind kind) const
    {
        return kind == UpdateKind::Modify ? modifySql : kind == UpdateKind::Insert ? insertSql : deleteSql;
    }
};

} // namespace db
