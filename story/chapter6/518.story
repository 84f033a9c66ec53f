@1 apartment day | gal date fluster x=-145 | ore serious x=145 | close
[wait 0.5] [music 21]
@2 | gal date worried | face
この人は、ふるえている。\n見つかって困るのは俺のはずなのに、\n俺より、ずっとこわがっている。
@3 | gal date surprised x=-110 | ore away x=110
ore: ……そのまま。顔、こっちに。
そっと体を入れかえて、背中を道へ向けた。\n誰の記憶にも残らない背中だ。\n金色の頭ひとつくらいは、隠せる。
@4 | kano away home distant
[fade]
@5 | gal date shy | close
gal: ……行った？ [music off fade]
@6 doorway day | kano away home | wide | peek
足音は、ごみ置き場で折り返した。\n革の切れはしみたいなものが透けた袋を置いて、\n部屋へ戻っていく。
@7 apartment day | gal date closed x=-145 | ore surprised x=145 | close
ドアが閉まった。[ギャル]の手は、まだ\n俺のパーカーを握っている。
@8 | gal date shy clasp | close
gal: なんで、ウチのほう隠すの。\n自分が見つかったら、終わりなのに。
@9 | ore wry scratch
ore: なんでだろう。寒そうだったから。たぶん。
@10 | gal date shy x=-110 | ore evasive x=110
ore: あの、もう離しても平気だよ。\nひもが、片方だけ伸びてる。
@11 | gal date fluster | close
gal: つ、つったの！　指が！\n治るまで、あと五秒。\n……やっぱ、十秒。
@12 | gal date tender | wide
[gauge gal]
-> 521
