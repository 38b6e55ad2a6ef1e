#pragma once

// The private temporary folder of one run: "varden-update-XXXXXX" in the system's temporary folder (TMPDIR),
// readable by its owner only, holding "owner.pid" with this process's id so that a later run can tell a
// folder that a killed run left behind from one that a running run uses. Removed with everything in it
// when destroyed.

#include <QString>

#include <memory>

class QTemporaryDir;

class RunFolder
{
public:
    static constexpr const char* NamePrefix = "varden-update-";
    static constexpr const char* OwnerFile = "owner.pid";

    RunFolder();
    ~RunFolder();

    // Makes the folder and its owner file. False and error on failure.
    bool create(QString& error);
    QString path() const;
    QString filePath(const QString& name) const;
    // Makes an empty file in the folder that only its owner may read and write (preferences that may hold
    // a password); an existing file keeps its content and loses every other permission.
    bool createPrivateFile(const QString& name, QString& error) const;

    // Removes the folders in base named like a run's, of the same user as except (this run's folder), whose
    // owner file names a process that no longer runs; a folder without a readable owner file (a run that is
    // just starting) stays. Answers how many went.
    static int removeAbandoned(const QString& base, const QString& except);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
