# The next Sunday: she is leaving tonight.

@1 sky day
[wait 0.5] [music off]
[tap]
[tap]
[music 1 fade] [fade]
@2 ore_room day | newspaper | new_shoes wandering
日曜日。千と六日目。\n俺は新聞紙を広げて、靴を磨いていた。\n今週、これで九回目だ。
@3 ore_room day | ore surprised | wide
gal> 報告〜　ウチ、革の町で修業することにした
@4 ore_room day | phone magenta
あの夜から、[ギャル]の返事は\nスタンプひとつになっていた。\n文字が来るのは、六日ぶりだ。
@5 ore_room day | ore smile phone
[thread-list] [phone-open]
@6 ore_room day | ore wry phone | close
ore: 日曜の朝のメッセージには、\nいい思い出がないんだけど……。
@7 ore_room day | dim | ore surprised phone
[thread gal]
@8 ore_room day | dim | ore laugh phone
ore>gal すごい。おめでとう！
@9 ore_room day | dim | ore smile phone | close
ore>gal いつから？　送別会しないと [wait 0.2]
@10 ore_room day | dim | ore neutral phone
[wait 2.5] [read gal]
@11 ore_room day | dim | ore surprised phone | close
gal> 今夜のバス [wait 2.5]
@12 ore_room day | dim | ore shock phone | close tilt
gal> 見送りとかマジいらないから　ほんとに
@13 ore_room day | dim | ore think chin
今夜。バスで四時間もかかる町へ。\n靴を作りたいのは、ほんとうだろう。\nだから、おめでとうも、ほんとうだ。
@14 street night | gal sad party crossed | flashback
でも、夢に向かう人は、\n夜逃げみたいな日程を組むだろうか。
@15 still9
崩れていなかったグラス。\n木曜の夜の、まっ赤だった目。\n同じところを二回測っていた、あの手。
@16 ore_room day | dim | ore closed | close | think
……俺は、ほんとうに足が遅い。\n気づくのは、もっと遅い。
@17 ore_room day | dim | ore serious phone
ore>gal [カノジョ]は知ってるの？ [wait 0.2]
@18 ore_room day | dim | ore worried phone | close
[wait 2.5] [read gal]
@19 ore_room day | dim | ore sad phone | close
gal> 言ってない　言ったら泣くし　ウチが
@20 ore_room day | dim | ore serious phone | close
ore>gal 会って話そう
@21 ore_room day | ore sad phone | wide
[thread-list] [phone-close]
@22 ore_room dusk | phone magenta
三秒で既読をつける子だった。\n昼になっても、\n日が傾いても、\nその一行だけは、読まれなかった。
@23 sky dusk
[music off fade] [fade]
-> 1203
