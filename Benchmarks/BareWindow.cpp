// The baseline of start-up and memory: a window of the sheet's size that makes one HTTPS request and shows its answer.

#include "Probe.h"

#include <QLabel>
#include <QNetworkReply>

using namespace quorvex::bench;

static QJsonObject showOneAnswer()
{
    QNetworkAccessManager network;
    QLabel window;
    window.setTextFormat(Qt::PlainText);
    window.resize(400, 720);
    QNetworkReply* reply = nullptr;
    const auto start = [&] {
        reply = network.get(QNetworkRequest(QUrl("https://" + given("host") + given("timeTarget"))));
        QObject::connect(reply, &QNetworkReply::finished, &window, [&] { window.setText(reply->readAll()); });
        window.show();
    };
    const auto frame = Probe::instance().frameAfter(start, [&](QWidget*) { return reply->isFinished(); });
    require(reply->error() == QNetworkReply::NoError, reply->errorString());
    return {{"paintedAt", frame.paintedAt}, {"resources", resources()}};
}

int main(int argc, char** argv)
{
    const Probe application(argc, argv);
    return report(showOneAnswer);
}
