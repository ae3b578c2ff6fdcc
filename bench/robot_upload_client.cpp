// Uploads logs to a running log robot from several clients at once, as participants do in the
// last hour before a deadline, and says how it went: how many were answered with a receipt,
// whether every receipt names the SHA-256 of the bytes sent, the uploads per second and how
// long an answer took (median and 99th percentile).
//   robot_upload_client HOST PORT CLIENTS MANIFEST
// MANIFEST holds a line "DIGEST  FILE" per log, as sha256sum writes them: the digests come
// from another program than the robot. Every log is uploaded once, by whichever client is
// free, each on a connection of its own as participants' browsers come one by one. Exit
// status 1 when an upload got no receipt or a wrong one.
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct LogToSend {
  std::string digest;
  std::string path;
};

std::vector<LogToSend> ReadManifest(const char* manifest) {
  std::vector<LogToSend> logs;
  std::ifstream in(manifest);
  std::string digest, path;
  while (in >> digest >> path) logs.push_back({digest, path});
  return logs;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The receipt's digest: the answer page's only run of 64 hexadecimal digits.
std::string ReceiptDigest(const std::string& page) {
  static const std::regex kDigest("[0-9a-f]{64}");
  std::smatch match;
  return std::regex_search(page, match, kDigest) ? match.str() : "";
}

struct Outcome {
  double seconds = 0;
  bool receipted = false;
  bool digest_right = false;
};

Outcome Upload(httplib::Client& client, const LogToSend& log) {
  const httplib::MultipartFormDataItems form = {
      {"log", FileBytes(log.path), std::filesystem::path(log.path).filename().string(),
       "text/plain"}};
  const auto start = std::chrono::steady_clock::now();
  const httplib::Result answer = client.Post("/upload", form);
  Outcome outcome;
  outcome.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.receipted = answer && answer->status == 200;
  if (!outcome.receipted) {
    std::fprintf(stderr, "no receipt for %s: %s\n", log.path.c_str(),
                 answer ? std::to_string(answer->status).c_str()
                        : httplib::to_string(answer.error()).c_str());
  }
  outcome.digest_right = outcome.receipted && ReceiptDigest(answer->body) == log.digest;
  return outcome;
}

double Percentile(std::vector<double> sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: robot_upload_client HOST PORT CLIENTS MANIFEST\n");
    return 2;
  }
  const std::string host = argv[1];
  const int port = std::stoi(argv[2]);
  const int clients = std::stoi(argv[3]);
  const std::vector<LogToSend> logs = ReadManifest(argv[4]);

  std::vector<Outcome> outcomes(logs.size());
  std::atomic<std::size_t> next{0};
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      httplib::Client client(host, port);
      client.set_tcp_nodelay(true);  // as browsers do
      client.set_read_timeout(120, 0);
      for (std::size_t at = next++; at < logs.size(); at = next++) {
        outcomes[at] = Upload(client, logs[at]);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::vector<double> answer_seconds;
  std::size_t receipted = 0, digests_right = 0;
  for (const Outcome& outcome : outcomes) {
    answer_seconds.push_back(outcome.seconds);
    receipted += outcome.receipted;
    digests_right += outcome.digest_right;
  }
  std::sort(answer_seconds.begin(), answer_seconds.end());
  std::printf("uploads %zu, receipts %zu, right digests %zu, %d clients\n", logs.size(),
              receipted, digests_right, clients);
  std::printf("%.1f s, %.1f uploads/s, answer median %.1f ms, 99th percentile %.1f ms\n",
              seconds, static_cast<double>(logs.size()) / seconds,
              Percentile(answer_seconds, 0.5) * 1e3, Percentile(answer_seconds, 0.99) * 1e3);
  return receipted == logs.size() && digests_right == logs.size() ? 0 : 1;
}
