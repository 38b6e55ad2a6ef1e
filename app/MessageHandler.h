#pragma once

#include <QtGlobal>

// Forwards toolkit messages (qDebug, qWarning, ...) into the log facility as
// "message (file:line, function)", at the level matching the message kind.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
