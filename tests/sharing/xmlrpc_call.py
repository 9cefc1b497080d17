"""Python's own XML-RPC client, for the server tests.

Reads calls from standard input, one JSON list [URL, method, [params...]] a
line, until its end; answers each with one JSON line: {"ok": value},
{"fault": code, "text": text} or {"error": text}. Binary values are written
{"$binary": base64} and date-times {"$datetime": text}, both ways. One process
serves a whole test program.
"""

import base64
import json
import sys
import xmlrpc.client


def to_python(value):
    if isinstance(value, dict):
        if "$binary" in value:
            return xmlrpc.client.Binary(base64.b64decode(value["$binary"]))
        if "$datetime" in value:
            return xmlrpc.client.DateTime(value["$datetime"])
        return {k: to_python(v) for k, v in value.items()}
    if isinstance(value, list):
        return [to_python(v) for v in value]
    return value


def to_json(value):
    if isinstance(value, xmlrpc.client.Binary):
        return {"$binary": base64.b64encode(value.data).decode("ascii")}
    if isinstance(value, xmlrpc.client.DateTime):
        return {"$datetime": value.value}
    if isinstance(value, (list, tuple)):
        return [to_json(v) for v in value]
    if isinstance(value, dict):
        return {k: to_json(v) for k, v in value.items()}
    return value


def main():
    for line in sys.stdin:
        if not line.strip():
            continue
        url, method, params = json.loads(line)
        proxy = xmlrpc.client.ServerProxy(url)
        try:
            result = {"ok": to_json(getattr(proxy, method)(*to_python(params)))}
        except xmlrpc.client.Fault as fault:
            result = {"fault": fault.faultCode, "text": fault.faultString}
        except Exception as error:
            result = {"error": "%s: %s" % (type(error).__name__, error)}
        print(json.dumps(result), flush=True)


if __name__ == "__main__":
    main()
