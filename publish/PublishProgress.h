#pragma once

// Progress of a long publishing step, reported on the thread that called the publisher.

#include <QString>

#include <functional>

struct PublishProgress
{
    QString phase;
    qint64 done = 0;
    qint64 total = 0;
    bool finished = false;
};

using ProgressCallback = std::function<void(const PublishProgress&)>;
