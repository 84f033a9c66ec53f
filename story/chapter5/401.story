@1 station_front day
[loading]
[wait 0.5] [music off]
[tap]
[music 6] [fade]
@2 | house_key
十分前に着いたら、もういた。\n指の先で、家の鍵をくるくる回している。\n飾りも何もない、銀色のやつだ。
@3 | kano date laugh wave
kano: おはよう、[俺]くん。\n早く着きすぎて、鳩を数えてたの。\n二十三羽。一羽は、二回数えたかも。
@4 | kano date smile left | ore shy scratch right
ore: おはよう。……その、あれだ。\n四回着がえただけのことは、ある。
@5 | kano date shy clasp | close
kano: ふふ。じゃあ、問題です。\n服のほかに、きょうのわたし、\nどこかちがうと思わない？
@6 | her_shoes
kano: ヒントに、一回だけ回ります。\nこつ、こつ、くるり。……はい、どうぞ。
@7 | kano date smile clasp left | ore evasive chin right
ore: 出た。世界でいちばん\n配点の高い一問だ……。
[question 0]
* 靴、\n新しいな [kano +6] -> 420
* それ、\n誰の趣味？ [kano -6] -> 421
* ……前髪？ [kano +0] -> 402
