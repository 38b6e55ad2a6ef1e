#pragma once

// The process-wide User-Agent text every downloader sends when it is not empty.
//
// It is "Varden-" followed by the stored update-site password of the current environment, or empty when
// there is none; the owner of the password recomputes it at every environment selection and whenever a
// password is stored. Empty until first set. Safe to read and write from any thread.

#include <QString>

class UserAgent
{
public:
    static QString text();
    static void setText(const QString& text);

    // The text for an update-site password: "Varden-" + password, or empty for an empty password.
    static QString fromPassword(const QString& password);
};
