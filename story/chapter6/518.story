@1 apartment day | ore serious right | gal date fluster reach to-mouth left | close
[wait 0.5] [music 21]
@2 | gal date worried | face
この人は、ふるえている。\n見つかって困るのは俺のはずなのに、\n俺より、ずっとこわがっている。
@3 | gal date worried back x=-60 | ore away x=10
ore: ……そのまま。顔、こっちに。
そっと体を入れかえて、背中を道へ向けた。\n誰の記憶にも残らない背中だ。\n金色の頭ひとつくらいは、隠せる。
@4 | kano away home trash_bag distant
[fade]
@5 | gal date shy | close
gal: ……行った？ [music off fade]
@6 doorway day | kano away home | wide | peek
足音は、ごみ置き場で折り返した。\n革の切れはしみたいなものが透けた袋を置いて、\n部屋へ戻っていく。
@7 apartment day | ore surprised right | gal date closed reach to-chest left | close
ドアが閉まった。[ギャル]の手は、まだ\n俺のパーカーを握っている。
@8 | gal date shy clasp | close
gal: なんで、ウチのほう隠すの。\n自分が見つかったら、終わりなのに。
@9 | ore wry scratch
ore: なんでだろう。寒そうだったから。たぶん。
@10 | ore evasive right | gal date shy reach to-chest left
ore: あの、もう離しても平気だよ。\nパーカーのひもが、片方だけ伸びてる。
@11 | gal date fluster | close
gal: つ、つったの！　指が！\n治るまで、あと五秒。\n……やっぱ、十秒。
@12 | gal date tender | wide
[gauge gal]
-> 521
