// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/net/proxy.h"

#include "engine/net/ftp_transfer.h"
#include "engine/net/stop_signal.h"
#include "support/other_servers.h"

namespace nubivane::testing {

namespace {

constexpr char Elsewhere[] = "ftp.example.test";  // which only the proxy knows

class Proxies : public ::testing::Test {
  protected:
    Proxies() { clear(); }
    ~Proxies() override { clear(); }

    static void clear() {
        for (const char* name : {"ftp_proxy", "http_proxy", "https_proxy", "no_proxy"}) {
            qunsetenv(name);
            qunsetenv(QByteArray(name).toUpper().constData());
        }
    }
    Proxy proxyOf(const QByteArray& url) const { return proxyFor(url, Milliseconds(10000), stop); }

    /// Logs in and sends a file to a host that is reached by the proxy of the surroundings alone.
    bool send() {
        writeFile(folder.file("a.gif"), QByteArray(50000, 'x'));
        FtpServer address = server.address();
        address.host = Elsewhere;
        return transfer.Connect(address) && transfer.PutFile(folder.file("a.gif"), "a.gif");
    }

    StopSignal stop;
    OwnFtpServer server;
    TemporaryFolder folder;
    ftpTransfer transfer{testLimits()};
};

}  // namespace

TEST_F(Proxies, AreThoseOfTheSurroundings) {
    qputenv("ftp_proxy", "socks5://me:pass@proxy.example.test:1081");
    const Proxy socks = proxyOf("ftp://ftp.example.test");
    EXPECT_EQ(socks.kind, Proxy::Kind::Socks);
    EXPECT_EQ(socks.host, "proxy.example.test");
    EXPECT_EQ(socks.port, 1081);
    EXPECT_EQ(socks.user, "me");
    EXPECT_EQ(socks.url(), "socks5h://me:pass@proxy.example.test:1081");
    for (const char* own : {"ftp://localhost", "ftp://127.0.0.1", "ftp://[::1]"}) {
        EXPECT_EQ(proxyOf(own).kind, Proxy::Kind::None) << own;
    }
    qputenv("no_proxy", ".example.test");
    EXPECT_EQ(proxyOf("ftp://ftp.example.test").kind, Proxy::Kind::None);
}

TEST_F(Proxies, OneForTheWebAloneIsNoneForFtp) {
    qputenv("http_proxy", "http://proxy.example.test:3128");
    EXPECT_EQ(proxyOf("ftp://ftp.example.test").kind, Proxy::Kind::None);
    EXPECT_EQ(proxyOf("http://www.example.test/x").port, 3128);
}

TEST_F(Proxies, WhatIsNotUnderstoodIsPassedOver) {
    EXPECT_EQ(Proxy::of({}).kind, Proxy::Kind::None);
    EXPECT_EQ(Proxy::of({"pac+http://x/y", "http://p"}).kind, Proxy::Kind::Http);
    EXPECT_EQ(Proxy::of({"pac+http://x/y", "http://p"}).port, 8080);
    EXPECT_EQ(Proxy::of({"direct://", "http://p"}).kind, Proxy::Kind::None);
    EXPECT_EQ(Proxy::of({"socks://p"}).port, 1080);
    EXPECT_EQ(Proxy::of({"http://", "nonsense"}).url(), "");
}

TEST_F(Proxies, BringFtpToItsServerWithAllItsFiles) {
    for (const char* kind : {"socks", "http"}) {
        for (const char* login : {"", "me:pass"}) {
            const ProxyServer proxy(kind, login);
            const QByteArray scheme = QByteArray(kind) == "socks" ? "socks5" : "http";
            const QByteArray named = *login ? QByteArray(login) + '@' : QByteArray();
            qputenv("ftp_proxy",
                    scheme + "://" + named + "127.0.0.1:" + QByteArray::number(proxy.port()));
            EXPECT_TRUE(send()) << kind << login << transfer.failure().toStdString();
            EXPECT_EQ(server.tree().value("a.gif"), QByteArray(50000, 'x'));
            transfer.Disconnect();
            server.empty();
            const QString first = QLatin1String(Elsewhere) + u' ' + QString::number(server.port());
            EXPECT_EQ(proxy.asked().value(0), first);
            EXPECT_EQ(proxy.asked().size(), 2) << "the file goes the same way";
        }
    }
}

TEST_F(Proxies, ThatLetNobodyPassAreToldOf) {
    for (const char* kind : {"socks", "http"}) {
        const ProxyServer proxy(kind, "me:pass");
        const QByteArray scheme = QByteArray(kind) == "socks" ? "socks5" : "http";
        for (const char* login : {"", "me:wrong@"}) {
            qputenv("ftp_proxy",
                    scheme + "://" + login + "127.0.0.1:" + QByteArray::number(proxy.port()));
            EXPECT_FALSE(send()) << kind << login;
            EXPECT_TRUE(transfer.failure().startsWith("the proxy refuses the connection"))
                << transfer.failure().toStdString();
        }
    }
    EXPECT_EQ(server.commands(), QStringList());
}

}  // namespace nubivane::testing
