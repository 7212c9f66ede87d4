#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A scratch folder for one test, removed afterwards.
class TestFolder {
public:
    TestFolder();
    QString path(const QString& name = {}) const;
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir dir_;
};

// The installation folder the build generates (Zav_Music beside the program).
QString builtInstallFolder();
