#pragma once

// A tiny HTTP/1.0 server on 127.0.0.1 for the update tests and benchmark: each path answers
// as the test says, including the ways a real server fails. Started and stopped by its owner.

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class CLocalHttpServer
{
public:
    struct Response
    {
        int status = 200;
        std::string body;
        std::string file;                         // served instead of body when set
        bool withLength = true;                   // send Content-Length
        std::size_t cutAfter = std::string::npos; // close after this many body bytes
        bool reset = false;                       // close with a reset instead of a clean end
        int pauseMs = 0;                          // between blocks
        std::size_t blockSize = 10000;            // bytes sent at once
        std::size_t announcedLength = 0;          // Content-Length to claim instead of the real one
        bool silent = false;                      // accept the request and never answer
        bool holdOpen = false;                    // after the body (or the cut), neither send nor close
        bool endlessHeader = false;               // one header line that never ends
        std::string headers;                      // more header lines, each ending in \r\n
    };

    static Response NotFound()
    {
        Response r;
        r.status = 404;
        r.body = "not found";
        return r;
    }

    CLocalHttpServer()
    {
        // A proxy set for the machine must not stand between the tests and this server.
        setenv("no_proxy", "127.0.0.1", 1);
        setenv("NO_PROXY", "127.0.0.1", 1);
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_listen, 8);
        socklen_t length = sizeof address;
        getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CLocalHttpServer()
    {
        m_stop = true;
        m_thread.join();
        close(m_listen);
    }
    CLocalHttpServer(const CLocalHttpServer&) = delete;
    CLocalHttpServer& operator=(const CLocalHttpServer&) = delete;

    // The base address, ending in "version/" as the update server's does.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/version/"; }

    void Set(const std::string& name, Response response)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_routes["/version/" + name] = std::move(response);
    }
    void Set(const std::string& name, const std::string& body)
    {
        Response r;
        r.body = body;
        Set(name, r);
    }
    int Requests(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests["/version/" + name];
    }

private:
    void Serve()
    {
        while (!m_stop)
        {
            pollfd p{m_listen, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            const int client = accept(m_listen, nullptr, nullptr);
            if (client < 0)
                continue;
            Answer(client);
        }
    }

    void Answer(int client)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos)
        {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 2000) <= 0)
                break;
            const ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        std::string path = request.substr(start, request.find(' ', start) - start);

        Response r;
        bool found = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_requests[path];
            auto it = m_routes.find(path);
            if (it != m_routes.end())
            {
                r = it->second;
                found = true;
            }
        }
        if (!found)
        {
            r.status = 404;
            r.body = "not found";
        }
        if (r.silent)
        {
            HoldUntilClosed(client);
            close(client);
            return;
        }
        std::ifstream file;
        std::size_t length = r.body.size();
        if (!r.file.empty())
        {
            file.open(r.file, std::ios::binary | std::ios::ate);
            length = static_cast<std::size_t>(file.tellg());
            file.seekg(0);
        }
        std::string head = "HTTP/1.0 " + std::to_string(r.status) + (r.status == 200 ? " OK" : " Error") +
                           "\r\nContent-Type: application/octet-stream\r\n";
        if (r.withLength)
            head += "Content-Length: " + std::to_string(r.announcedLength ? r.announcedLength : length) + "\r\n";
        head += r.headers;
        if (r.endlessHeader)
        {
            head += "X-Padding: ";
            const std::string more(r.blockSize, 'a');
            bool sending = SendAll(client, head.data(), head.size());
            while (sending && !m_stop)
            {
                // Never blocked by a client that stopped reading: the server must stay stoppable.
                pollfd p{client, POLLOUT, 0};
                if (poll(&p, 1, 20) <= 0)
                    continue;
                sending = send(client, more.data(), more.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0 || errno == EAGAIN;
            }
            close(client);
            return;
        }
        head += "Connection: close\r\n\r\n";
        bool ok = SendAll(client, head.data(), head.size());

        std::size_t sent = 0;
        std::string block;
        while (ok && sent < length && sent < r.cutAfter && !m_stop)
        {
            std::size_t n = std::min<std::size_t>({r.blockSize, length - sent, r.cutAfter - sent});
            if (file.is_open())
            {
                block.resize(n);
                file.read(block.data(), static_cast<std::streamsize>(n));
            }
            else
                block.assign(r.body, sent, n);
            ok = SendAll(client, block.data(), n);
            sent += n;
            if (r.pauseMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(r.pauseMs));
        }
        if (ok && r.holdOpen)
            HoldUntilClosed(client);
        if (r.reset)
        {
            linger l{1, 0};
            setsockopt(client, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        }
        else
            shutdown(client, SHUT_WR);
        close(client);
    }

    // Keeps a connection open, sending nothing, until the client gives up or the server stops.
    void HoldUntilClosed(int client)
    {
        char buffer[4096];
        while (!m_stop)
        {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0)
                continue;
            if (recv(client, buffer, sizeof buffer, 0) <= 0)
                return;
        }
    }

    static bool SendAll(int socket, const char* data, std::size_t size)
    {
        while (size > 0)
        {
            const ssize_t n = send(socket, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::map<std::string, Response> m_routes;
    std::map<std::string, int> m_requests;
    std::thread m_thread;
};
