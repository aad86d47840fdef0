/*
 * Counts a process's connections to an X server by joining two views of the system: the kernel's
 * dump of unix sockets, keyed by inode, and the socket inodes listed among the process's
 * descriptors in /proc. Each of those inodes is looked up in the dump, then its peer, and the
 * peer's bound name tells whether it belongs to the display. The dump is taken before the
 * descriptors are listed, so a socket opened in between is not counted.
 */
#include "harness/display_connections.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace real_testing {
namespace {

struct UnixSocket {
  std::string name;
  std::uint32_t peer = 0;
};

// Every unix socket on the machine by inode, with its bound name (an abstract one starting
// with '\0') and the inode of its other end.
std::optional<std::map<std::uint32_t, UnixSocket>> unix_sockets() {
  const int netlink = socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
  if (netlink < 0) return std::nullopt;
  struct {
    nlmsghdr header;
    unix_diag_req request;
  } message{};
  message.header.nlmsg_len = sizeof message;
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  // NLM_F_DUMP asks for all sockets instead of one, so the answer is a run of messages that may
  // span several reads and ends with NLMSG_DONE.
  message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  message.request.sdiag_family = AF_UNIX;
  // All bits set, so that sockets in every state are listed.
  message.request.udiag_states = ~0U;
  message.request.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_PEER;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  std::optional<std::map<std::uint32_t, UnixSocket>> sockets;
  if (sendto(netlink, &message, sizeof message, 0, reinterpret_cast<sockaddr*>(&kernel),
             sizeof kernel) == sizeof message) {
    // From here an engaged map means the dump is still good; it is reset on failure.
    sockets.emplace();
  }
  alignas(nlmsghdr) std::array<char, 32768> buffer{};
  bool done = !sockets;
  while (!done) {
    ssize_t length = recv(netlink, buffer.data(), buffer.size(), 0);
    // A partial map is dropped, so the caller sees a failure and not a count that is too low.
    if (length <= 0) {
      sockets.reset();
      break;
    }
    for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, length);
         header = NLMSG_NEXT(header, length)) {
      if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
        if (header->nlmsg_type == NLMSG_ERROR) sockets.reset();
        done = true;
        break;
      }
      const auto* found = static_cast<const unix_diag_msg*>(NLMSG_DATA(header));
      // Creates the entry even if no attributes follow: such a socket keeps an empty name and peer
      // 0.
      UnixSocket& entry = (*sockets)[found->udiag_ino];
      // The attributes fill what the message holds after its fixed part; RTA_NEXT lowers this
      // count as it steps.
      auto rest = static_cast<int>(header->nlmsg_len - NLMSG_LENGTH(sizeof *found));
      for (auto* attribute = reinterpret_cast<rtattr*>(const_cast<unix_diag_msg*>(found) + 1);
           RTA_OK(attribute, rest); attribute = RTA_NEXT(attribute, rest)) {
        if (attribute->rta_type == UNIX_DIAG_NAME) {
          // Assigned by length, because the leading zero byte of an abstract name would end a C
          // string.
          entry.name.assign(static_cast<const char*>(RTA_DATA(attribute)), RTA_PAYLOAD(attribute));
        } else if (attribute->rta_type == UNIX_DIAG_PEER) {
          entry.peer = *static_cast<const std::uint32_t*>(RTA_DATA(attribute));
        }
      }
    }
  }
  close(netlink);
  return sockets;
}

// The inodes of the sockets among the process's open files.
std::vector<std::uint32_t> socket_inodes(pid_t pid) {
  std::vector<std::uint32_t> inodes;
  std::error_code error;
  const std::string prefix = "socket:[";
  for (const auto& entry :
       std::filesystem::directory_iterator{"/proc/" + std::to_string(pid) + "/fd", error}) {
    // A link reads like "socket:[12345]"; stoul starts after the prefix and stops at the bracket,
    // giving 12345.
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (error || target.rfind(prefix, 0) != 0) continue;
    inodes.push_back(static_cast<std::uint32_t>(std::stoul(target.substr(prefix.size()))));
  }
  return inodes;
}

}  // namespace

std::optional<int> display_connections(pid_t pid, const std::string& display) {
  const std::optional<std::map<std::uint32_t, UnixSocket>> sockets = unix_sockets();
  if (!sockets) return std::nullopt;
  // ":99" gives /tmp/.X11-unix/X99. Without a colon the whole string is used, as npos + 1 wraps to
  // 0.
  const std::string path = "/tmp/.X11-unix/X" + display.substr(display.find(':') + 1);
  int connections = 0;
  for (const std::uint32_t inode : socket_inodes(pid)) {
    const auto own = sockets->find(inode);
    if (own == sockets->end()) continue;
    const auto peer = sockets->find(own->second.peer);
    if (peer == sockets->end()) continue;
    const std::string& name = peer->second.name;
    // The server's accepted sockets carry the name of the socket it listens on, which is why the
    // peer's name identifies the display.
    if (name == path || name == std::string(1, '\0') + path) ++connections;
  }
  return connections;
}

}  // namespace real_testing
