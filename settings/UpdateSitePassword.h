#pragma once

// The address of a protected update site with its user and password in the user part, for a site behind
// HTTP authentication. The base keeps its own scheme, host, port and path; the user and the password are
// percent-encoded where an address needs it ("/", "@", ":" and the like):
//   UpdateBaseWithPassword("http://cdn.test:8080/autoupdate/", "varden", "p@ss/1")
//     == "http://varden:p%40ss%2F1@cdn.test:8080/autoupdate/"
// Empty when the base is no http or https address with a host. Pure function, any thread.

#include <QString>

QString UpdateBaseWithPassword(const QString& base, const QString& user, const QString& password);
