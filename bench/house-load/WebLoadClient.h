#pragma once
// One keep-alive HTTPS client that sends the same request again as soon as the answer
// is in, until stopped; it counts the answers that are right (HTTP 200 and the JSON
// "status" expected) apart from the others, and keeps each right answer's round trip.
// With no status expected, every complete answer counts (a flood of refused tries).
#include <QByteArray>
#include <QList>
#include <QElapsedTimer>
#include <QSslSocket>

class WebLoadClient : public QObject {
public:
    WebLoadClient(quint16 port, const QString& caPem, QByteArray request, QString expectedStatus = {});

    void start();
    void stop() { running_ = false; }
    int answered() const { return answered_; }
    int wrong() const { return wrong_; }
    // The first wrong answer's head and body, to say what went wrong.
    const QByteArray& firstWrong() const { return firstWrong_; }
    const QList<double>& roundTripsMs() const { return trips_; }

private:
    void sendNext();
    void onReadable();

    QSslSocket socket_;
    QByteArray request_;
    QByteArray buffer_;
    QString expected_;
    QByteArray firstWrong_;
    QElapsedTimer sentAt_;
    QList<double> trips_;
    quint16 port_;
    int answered_ = 0;
    int wrong_ = 0;
    bool running_ = false;
};
