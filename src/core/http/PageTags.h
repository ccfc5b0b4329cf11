#pragma once

#include <QString>
#include <functional>

// The markers of a form page that the server fills in before it sends the page: live values
// of the terminal and the lists of the sent and received messages. Markers are found in any
// letter case and every occurrence is replaced.
namespace PageTags
{
// Where the values come from; each is asked at each occurrence. The simple values are
// shown as text (escaped here); the two lists are HTML tables.
struct Values
{
    std::function<QString()> position;
    std::function<QString()> speed;
    std::function<QString()> course;
    std::function<QString()> mobileNumber;
    std::function<QString()> utcTime;
    std::function<QString()> localTime;
    std::function<QString()> signature;
    std::function<QString()> shipName;
    std::function<QString()> serverIp;
    std::function<QString()> serverPort;
    std::function<QString(int count, int sortColumn, bool descending)> outbox;
    std::function<QString(int count, int sortColumn, bool descending, bool unreadOnly)> inbox;
};

QString Expand(QString page, const Values &values);
}
