#!/usr/bin/env python3
"""A stand-in for the XDG desktop portal's file chooser, on the session bus it is given.

SaveFile writes what it was asked (title, suggested name and folder, modality, parent window, the
kinds of file offered and the one chosen first) to RECORD as JSON, then behaves as BEHAVIOUR says:

    choose   answers at once with CHOSEN, the path picked (code 0, a file:// URI)
    cancel   answers at once that the user cancelled (code 1)
    hold     keeps its reply to SaveFile until the file RECORD.release exists, then answers as
             choose does: a portal still thinking
    silent   takes the request and never answers it; a Close of the request is written down in
             RECORD.closed
    sftp     answers with a place that is no file of this computer (sftp://host/...)
    other    answers that the chooser ended some other way (code 2)
    uri      answers with CHOSEN as the URI itself, as it stands: a portal's answer taken apart

Prints "ready" once it owns the portal's name.

    fake_portal.py BUS-ADDRESS RECORD BEHAVIOUR [CHOSEN]
"""
import json
import os
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="SaveFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""
REQUEST = """
<node>
  <interface name="org.freedesktop.portal.Request">
    <method name="Close"/>
  </interface>
</node>
"""
# How often a held reply looks for its release: the stand-in's own wait, not the test's.
RELEASE_POLL_MS = 50


def main():
    address, record, behaviour = sys.argv[1:4]
    chosen = sys.argv[4] if len(sys.argv) > 4 else ""
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None,
        None,
    )
    request_node = Gio.DBusNodeInfo.new_for_xml(REQUEST)

    def closed(_connection, _sender, _path, _interface, _method, _parameters, invocation):
        with open(record + ".closed", "w", encoding="utf-8"):
            pass
        invocation.return_value(None)

    def call(connection, sender, _path, _interface, _method, parameters, invocation):
        parent, title, options = parameters.unpack()
        folder = bytes(bytearray(options.get("current_folder", b""))).rstrip(b"\0").decode()
        with open(record, "w", encoding="utf-8") as out:
            json.dump({"parent": parent, "title": title, "name": options.get("current_name"),
                       "folder": folder, "modal": options.get("modal"),
                       "filters": options.get("filters"), "current_filter": options.get("current_filter")},
                      out)
        token = options.get("handle_token", "request")
        handle = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        connection.register_object(handle, request_node.interfaces[0], closed, None, None)

        def respond():
            if behaviour in ("choose", "hold"):
                code, results = 0, {"uris": GLib.Variant("as", ["file://" + chosen])}
            elif behaviour == "sftp":
                code, results = 0, {"uris": GLib.Variant("as", ["sftp://example.org/home/ham/sheet.pdf"])}
            elif behaviour == "uri":
                code, results = 0, {"uris": GLib.Variant("as", [chosen])}
            elif behaviour == "other":
                code, results = 2, {}
            else:
                code, results = 1, {}
            connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response",
                                   GLib.Variant("(ua{sv})", (code, results)))
            return False

        def reply():
            invocation.return_value(GLib.Variant("(o)", (handle,)))
            if behaviour != "silent":
                GLib.idle_add(respond)

        if behaviour == "hold":
            def released():
                if not os.path.exists(record + ".release"):
                    return True
                reply()
                return False

            GLib.timeout_add(RELEASE_POLL_MS, released)
        else:
            reply()

    def get(_connection, _sender, _path, _interface, _property):
        return GLib.Variant("u", 3)

    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus.register_object(PATH, node.interfaces[0], call, get, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                  GLib.Variant("(su)", (NAME, 4)), None, Gio.DBusCallFlags.NONE, -1, None)
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
