#pragma once
// One keep-alive HTTPS client that sends the same request again as soon as the answer
// is in, until stopped; it counts answers and keeps each round trip.
#include <QByteArray>
#include <QList>
#include <QElapsedTimer>
#include <QSslSocket>

class WebLoadClient : public QObject {
public:
    WebLoadClient(quint16 port, const QString& caPem, QByteArray request);

    void start();
    void stop() { running_ = false; }
    int answered() const { return answered_; }
    const QList<double>& roundTripsMs() const { return trips_; }

private:
    void sendNext();
    void onReadable();

    QSslSocket socket_;
    QByteArray request_;
    QByteArray buffer_;
    QElapsedTimer sentAt_;
    QList<double> trips_;
    quint16 port_;
    int answered_ = 0;
    bool running_ = false;
};
