#pragma once

#include "settings/database_settings.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <map>
#include <optional>

namespace vok::test {

// A run folder of its own for one test: the current directory while it lives, with a random
// database password in VOK_DB_PASSWORD (restored afterwards) and, unless asked otherwise,
// db/VOK.mdb with an empty User_Info.
class TestRunFolder {
public:
    enum class Database { WithUserInfo, WithoutUserInfo, None };
    explicit TestRunFolder(Database database = Database::WithUserInfo);
    ~TestRunFolder();
    TestRunFolder(const TestRunFolder&) = delete;
    TestRunFolder& operator=(const TestRunFolder&) = delete;

    QString path() const { return m_dir.path(); }
    QString databasePath() const { return m_dir.path() + "/db/VOK.mdb"; }
    QString password() const { return m_password; }

    // Runs one statement on the database through a connection of its own, committed.
    void execute(const QString& sql, const QVariantList& inputs = {}) const;
    // The rows of a select (each a list of column values), through a connection of its own.
    std::vector<QVariantList> rows(const QString& sql) const;
    // Name, size and modification time of every file below the folder.
    std::map<QString, QString> snapshot() const;
    // Links the checkout's bmp/ into the folder.
    void linkImages() const;

private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
    std::optional<QByteArray> m_previousPassword;
    QString m_password;
};

} // namespace vok::test
