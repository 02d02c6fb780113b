#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: valid inputs of every decoder, from the documented
examples of the records, the feed messages, the push payloads and the token replies. Regression
inputs (corpus/*/regression-*) are kept by hand and never rewritten here."""
import os

here = os.path.dirname(os.path.abspath(__file__))

# The record types in the order of the fuzz target's table (the first input byte).
RECORDS = [
    ("underlying", ['{"Id": 12, "Title": "A", "PriceAsk": 10, "PriceBid": 9.5, "PriceChangePct": -0.4, "Valor": "123", "Ticker": "ABC"}',
                    '{"Id": 4711, "Title": "ABB", "Name": "ABB Ltd", "PriceAsk": 31.2, "PriceBid": 31.1, "PriceChangePct": 0.5, "Valor": "1222171", "Ticker": "ABBN", "ISIN": "CH0012221716", "PriceDateTime": 1700000000.5, "IsInWatchList": true, "PriceBidMaxYearDate": 1690000000, "YTDPerformance": 3.2}']),
    ("fund", ['{"Id": -12, "Title": "Fund", "PriceAsk": 101, "PriceBid": 100.5, "PriceChangePct": 0.1, "Valor": "998", "Ticker": "FND", "PriceCurrency": "CHF", "LastTraded": 100.7, "NotificationReceived": false}']),
    ("index", ['{"Id": 5, "Valor": "998089", "Title": "SMI", "PriceChangePct": 0.3, "LastTraded": 11000.5, "PriceDateTime": 1700000000}']),
    ("title", ['{"Title": "Funds", "ZurichDateTime": 1700000000}']),
    ("candlestick", ['[{"ProductId": 7, "Title": "SMI", "LastTraded": 11000, "Low": 10900, "High": 11100, "Open": 10950, "Last": 11000, "Increasing": true, "PriceChangePct": 0.4}]']),
    ("chart-data", ['{"Data": [{"X": 1700000000, "Y": 10.5}, {"X": 1700003600, "Y": 10.75}], "XAxisInterval": 3600, "Precision": 2}',
                    '{"Data": [], "XAxisInterval": 86400, "Precision": 0}']),
    ("chart-item", ['{"X": 0, "Y": -1.5}']),
    ("product-list-item", ['[{"Id": 4711, "Valor": "1222171", "ISIN": "CH0012221716", "Ticker": "ABBN", "Title": "ABB"}, {"Id": 1}]']),
    ("warrant", ['{"Id": 7, "PriceBid": 1.5, "PriceAsk": 1.6, "PriceChangePct": 0}']),
    ("mini-future", ['{"Id": 9, "Title": "MINI", "PriceBid": 2.5, "PriceAsk": 2.6}']),
    ("filter", ['{"ContractOption": "Call", "Categories": [3, 1, 9, 1]}']),
    ("filter-ranges", ['{"MaturityStartDate": 1700000000, "MaturityEndDate": 1800000000, "StrikePriceMin": 10, "StrikePriceMax": 200.5, "DistanceToStrikeMin": -50, "DistanceToStrikeMax": 50, "ProductTitle": "ABB", "WarrantsExist": true}']),
    ("mini-futures-filter", ['{"ContractOption": "Long", "TopOnly": true}']),
    ("mini-futures-filter-ranges", ['{"MiniFutureExist": true, "IsOpenEnd": false, "DistanceToStrikeMin": -1}']),
    ("currency-pair", ['{"Id": 12, "Title": "EUR/CHF", "PriceDateTime": 1700000000, "PriceChangePct": 0.1, "LastTraded": 0.9412, "Precision": 4}']),
    ("precious-metal", ['{"Id": 13, "Title": "Gold", "PriceDateTime": 1700000000.5, "PriceChangePct": -0.2, "LastTraded": 1800.25, "Precision": 2}']),
    ("crypto", ['{"Id": 3, "PriceDateTime": 0, "PriceChangePct": 1, "LastTraded": 43123.456, "Precision": 2}']),
    ("crypto-details", ['{"Id": 3, "Name": "BTC Bitcoin", "PriceDateTime": 1700000000, "PriceChangePct": 0.5, "LastTraded": 150000.01, "Precision": 2, "Open": 1, "MaxLastTraded": 2, "MinLastTraded": 3, "PriceSettled": 4, "AveragePriceFor50days": 5, "AveragePriceFor100days": 6, "AveragePriceFor200days": 7, "NotificationReceived": false, "IsInWatchList": true, "YTDPerformance": 8}']),
    ("set-alert", ['{"Id": 12, "ProductId": 345, "Criterion": "Price", "Value": 1.5}',
                   '[{"Id": 12, "ProductId": 345, "Criterion": "price", "Value": "1.5"}, {"Id": 0, "ProductId": -1, "Criterion": "News"}]']),
    ("product-alert", ['[{"ProductId": 7, "ProductName": "SMI", "ProductType": 1}, {"ProductId": 8, "ProductName": "Gold", "ProductType": 9}]']),
    ("notification", ['{"ProductId": "812", "ProductTypeId": "3"}', '{"ProductId": "55", "ProductTypeId": "0", "aps": {"badge": 2}}']),
    ("user-profile", ['{"IsNotificationForAlertsEnable": true, "IsNotificationForNewsEnable": false, "TraderPhoneNumber": "+41 44 000 00 00", "IsNotificationForOnlyFXNewsEnable": false, "IsNotificationForOnlyFundNewsEnable": true}']),
    ("news", ['{"Id": 42, "Headline": "H", "NewsText": "T", "PublishDate": 1700000000, "WasRead": true, "ChannelId": 3}']),
    ("promotion", ['{"Title": "T", "Description": "D", "Link": "https://example.invalid/p", "LastModifiedDate": 1700000000, "ImageUrl": "https://example.invalid/i.png", "FormattedDescription": "<b>D</b>", "ShowButton": false, "ButtonText": "Go"}']),
]

PRODUCT_UPDATE = ('{"Id": 1234, "Valor": "1222171", "PriceAsk": 31.2, "PriceBid": 31.1, "PriceAskVolume": 500, '
                  '"PriceBidVolume": 800, "PriceSettled": 31, "PriceChangePct": 0.5, "PriceChangeAbs": 0.15, '
                  '"PriceDateTime": 1700000000, "PriceCurrency": "CHF", "DistanceToStrikePct": 0, '
                  '"ImpliedVolatility": 0, "LastTraded": 31.15, "Gearing": 0, "Leverage": 0, "Open": 30.9, '
                  '"Title": null, "PriceBidMaxYearDate": 1690000000.25, "YTDPerformance": -2.5}')
CANDLE = ('{"ProductId": 1234, "Title": "ABB", "LastTraded": 31.15, "Low": 30.8, "High": 31.3, "Open": 30.9, '
          '"Last": 31.15, "Increasing": true, "PriceChangePct": 0.5}')
FEED = {
    "product": ["p001234", PRODUCT_UPDATE],
    "candle": ["kwt001234", CANDLE],
    "both": ["p001234", PRODUCT_UPDATE, "kwt001234", CANDLE, "", CANDLE],
    "untopical": [CANDLE, "[]", "12"],
}

PAYLOADS = {
    "warrant": '{"aps": {"alert": "ABB", "badge": 3}, "ProductId": "812", "ProductTypeId": "3"}',
    "news": '{"aps": {"badge": 0}, "ProductId": "99", "ProductTypeId": "0", "gcm.message_id": "1"}',
    "fund": '{"ProductId": "4711", "ProductTypeId": "9"}',
    "unknown-code": '{"ProductId": "4711", "ProductTypeId": "6"}',
    "not-a-number": '{"aps": {"badge": 7}, "ProductId": "../news", "ProductTypeId": "0"}',
}

TOKENS = {
    "reply": '{"access_token": "eyJ0", "role": "Subscriber", "publicKey": "rq:rM>}U?@Lns47E1%kR.o@n%FcmmsL/@{H8]yf7"}',
    "reset": '{"access_token": "eyJ0", "role": "Subscriber", "publicKey": "k", "resetEmail": "true"}',
    "reset-not-set": '{"access_token": "", "role": "Registered", "publicKey": "", "resetEmail": false}',
    "incomplete": '{"access_token": "eyJ0", "role": 1}',
}

# Watch messages: the first byte says whether a watch is paired (bit 0) and the watch application
# installed (bit 1); the message dictionary follows as CBOR.
WATCH_PAIRED = 3
WATCH_MESSAGES = {
    "smi": {"request": "smi"},
    "midcap": {"request": "midcap"},
    "markets": {"request": "markets"},
    "watchlist": {"request": "watchlist"},
    "news": {"request": "news"},
    "news-details": {"request": "newsDetails", "parameters": {"id": "501"}},
    "news-details-path": {"request": "newsDetails", "parameters": {"id": "../WatchListInfo"}},
    "upper-case": {"request": "SMI"},
    "capitalised": {"request": "Smi"},
    "parameters-alone": {"parameters": {"id": "501"}},
    "request-number": {"request": 42},
    "news-details-numeric-id": {"request": "newsDetails", "parameters": {"id": 42}},
    "news-details-empty-parameters": {"request": "newsDetails", "parameters": {}},
    "news-details-without-id": {"request": "newsDetails", "parameters": {"page": "1"}},
    "empty": {},
}

# Promotion descriptions as the server sends them (HTML), and hostile shapes: a quote inside an
# unquoted value, an end tag with nothing to close, pictures named by a path, style sheets,
# combining marks, elements that move once the ones around them are dropped.
MARKUP = {
    "promotion": '<p>Follow <b>live prices</b> of shares, indices and currencies, set alerts and read the news of the '
                 'markets.</p><ul><li>Watchlist</li><li>Alerts</li><li>News</li></ul>',
    "table": '<table border="1"><tr><th>Fund</th><th>Fee</th></tr><tr><td colspan="2">none</td></tr></table>',
    "link-and-picture": '<a href="https://bank.example/offer">Offer</a> <img src="qrc:/images/logo.png" width="20">',
    "style": '<style>p { color: #333 } td.x { background-color: red }</style><p class="x">Text</p>',
    "stray-quote": '<b title=x"><table><tr><td><table><tr><td>x</td></tr></table></td></tr></table></b>',
    "unmatched-end": '<b></i><b></i><b></i>x</b></b></b>',
    "comment-and-script": '<!-- <table> --><script>if (a<b) {}</script><p>x</p>',
    "device-picture": '<img src="/dev/zero"><img src=":/images/arrow.png" width="6">',
    "selectors": '<style>' + 'p,' * 200 + 'p{color:red}</style>' + '<p>x' * 50,
    "marks": '<p style="font-size:200px;color:red">a' + '\u0301' * 60 + '</p>',
    "links": '<a href=" JavaScript:x()">j</a><a href="tel:+41 44">t</a><a href="mailto:a@b.example">m</a>',
    "moved": '<p><button><div>a</div></button></p><h1><font><h2>b</h2></font></h1><li><section><li>c',
    # Foreign content, CDATA, templates and selects in and around tables: the parser's insertion
    # modes that its own faults were found in.
    "foreign-in-cell": '<table><tr><td><math><mi>x</mi><mtext>y</mtext></math><svg><foreignObject><p>z</p>'
                       '</foreignObject><desc>d</desc><title>t</title></svg></td></tr></table>',
    "cdata": '<svg><![CDATA[a<b]]></svg><math><mo><![CDATA[c]]></mo></math>',
    "template-select": '<template><select><option>o</select></template><table><caption>c</caption>'
                       '<colgroup><col></colgroup><tbody><tr><td>x</table>',
    "long-word": '<p style="font-size:48px">' + 'W' * 200 + '</p><span>' + 'a\u0301\u200c' * 40 + '</span>',
}


def cbor(value):
    """The CBOR encoding of texts, integers, booleans, bytes, lists and dictionaries."""
    def head(major, length):
        if length < 24:
            return bytes([major << 5 | length])
        for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
            if length < 1 << (8 * size):
                return bytes([major << 5 | info]) + length.to_bytes(size, "big")
        raise ValueError(length)
    if isinstance(value, bool):
        return bytes([0xF5 if value else 0xF4])
    if isinstance(value, int):
        return head(0, value) if value >= 0 else head(1, -1 - value)
    if isinstance(value, bytes):
        return head(2, len(value)) + value
    if isinstance(value, str):
        data = value.encode()
        return head(3, len(data)) + data
    if isinstance(value, list):
        return head(4, len(value)) + b"".join(cbor(item) for item in value)
    if isinstance(value, dict):
        return head(5, len(value)) + b"".join(cbor(k) + cbor(v) for k, v in value.items())
    raise TypeError(value)


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "seed-" + name), "wb") as f:
        f.write(data)


for index, (name, examples) in enumerate(RECORDS):
    for n, text in enumerate(examples):
        write("records", f"{name}-{n}", bytes([index]) + text.encode())
for name, frames in FEED.items():
    write("price_feed", name, b"\0".join(frame.encode() for frame in frames))
# As the push delivery channel carries them: the payload in an envelope that says whether the
# user opened the notification or it arrived while the application was in use.
for name, text in PAYLOADS.items():
    for delivery in ("opened", "active"):
        envelope = '{"delivery": "%s", "payload": %s}' % (delivery, text)
        write("notification_payload", f"{name}-{delivery}", envelope.encode())
for name, text in TOKENS.items():
    write("token_reply", name, text.encode())
for name, message in WATCH_MESSAGES.items():
    write("watch_message", name, bytes([WATCH_PAIRED]) + cbor(message))
# A valid request without a paired watch, and without the watch application.
write("watch_message", "smi-unpaired", bytes([2]) + cbor({"request": "smi"}))
write("watch_message", "smi-not-installed", bytes([1]) + cbor({"request": "smi"}))
for name, text in MARKUP.items():
    write("server_markup", name, text.encode())
