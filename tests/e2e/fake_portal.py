#!/usr/bin/env python3
"""A stand-in for the XDG desktop portal's file chooser, on the session bus it is given.

SaveFile writes what it was asked (title, suggested name and folder, modality, parent window) to
RECORD as JSON and answers as the user would: CHOSEN is the path picked, or empty for Cancel.
Prints "ready" once it owns the portal's name.

    fake_portal.py BUS-ADDRESS RECORD CHOSEN
"""
import json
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


def main():
    address, record, chosen = sys.argv[1:4]
    bus = Gio.DBusConnection.new_for_address_sync(
        address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None,
        None,
    )

    def call(connection, sender, _path, _interface, _method, parameters, invocation):
        parent, title, options = parameters.unpack()
        folder = bytes(bytearray(options.get("current_folder", b""))).rstrip(b"\0").decode()
        with open(record, "w", encoding="utf-8") as out:
            json.dump({"parent": parent, "title": title, "name": options.get("current_name"),
                       "folder": folder, "modal": options.get("modal")}, out)
        token = options.get("handle_token", "request")
        handle = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        invocation.return_value(GLib.Variant("(o)", (handle,)))

        def respond():
            results = {"uris": GLib.Variant("as", ["file://" + chosen])} if chosen else {}
            connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response",
                                   GLib.Variant("(ua{sv})", (0 if chosen else 1, results)))
            return False

        GLib.idle_add(respond)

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
