@1 downtown night | ore fluster
[wait 0.5] [music off]
@2 station_front night | kano surprised | close
kano: ……顔？　わたしの？\nさっき見たばっかりなのに？
@3 downtown night | ore shy scratch
ore: うん。急に、見たくなったんだ。\n……笑ってるところを。 [music 9 fade]
@4 station_front night | kano fluster cover
kano: な、なにそれ。\nそのために、大学から走ってきたの？\n千八百歩も？
@5 | kano shy clasp | close
kano: 困るなあ。きょう、最悪の日だったのに。\nいまので、ちょっといい日になっちゃった。
@6 | kano tender | close | dream
kano: ……はい。こんな顔で、よければ。\nあんまり上手に、笑えないけど。
@7 | kano sad left | ore worried right
kano: 最近ね、[俺]くんが遠かったの。\nとなりにいるのに、\n電柱一本ぶん、うしろにいるみたいで。
@8 downtown night | ore evasive | close
ore: 電柱は……たまたまだよ。\nいや、ごめん。たしかに、遠かった。
@9 station_front night | kano closed right | ore away far-left
kano: ううん。遠くしてたのは、わたしのほう。\nもう、やめちゃおうかな。\n土曜まで待つの。
@10 downtown night | ore surprised | close
ore: 土曜まで、って。何を？
@11 station_front night | kano worried clasp
kano: 聞いても、最後まで、そこにいてね。\n途中で「まあ、いいか」って言わないでね。
@12 | kano shy | face
kano: あのね。わたし、七月から―― [music off fade]
@13 | tote ringing | focus
[effect SE_PHONE_CALL_KANO]
@14 | kano evasive phone tote
kano: ……あ。かばんの中？\nち、ちがうの。スマホは、ほら、\nここに持ってるし。
@15 | kano wry phone tote left | ore doubt right
kano: 目覚まし時計だよ。持ち歩いてるの。\n二度寝しないように。……ほんとだよ？
@16 | kano fluster run
kano: ごめん、起きなきゃ！\nいまの話、なし！　あした、駅でね！
@17 | kano away distant
[effect SE_DASH0] [fade]
@18 downtown night | ore doubt | close
ore: ……起きてただろ。ずっと。 [music 17 fade]
@19 station_front night | dim | tote ringing | think
聞いたことのない着信音だった。\n手に一台。かばんに、もう一台。
@20 | pocket_photo
写真は、出しそびれた。\nさっきの笑顔が悪くなかったのが、こたえる。
@21 sky night
[music off fade] [fade]
-> 306
