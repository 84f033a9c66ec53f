# Ending 2: in spring a stray message comes again, and he asks.
!ending 2

@1 sky morning | petals blossom
[loading]
[wait 0.5] [music 28]
@2 street morning | petals blossom
[tap]
[music off fade]
@3 ore_room morning | ore closed home | close | eyelids
[tap]
@4 ore_room morning | gal smile fists home | wide
[effect SE_COOK1]
@5 ore_room morning | gal serious fists home | close tilt | speed
[effect SE_COOK2]
[effect SE_COOK3] [fade]
@6 ore_room morning | ore doubt home | face
[tap]
@7 ore_room morning | frying_pan blazing | focus
四月。道路工事の夢を見て、目が覚めた。\n工事は、うちの台所でやっていた。\nフライパンから、火柱が立っている。
@8 genkan morning his open | ooya angry fists | tilt-left
隣人: あらあら、まあまあ！\n朝から何を解体してるの！ [effect SE_DON2] [shake 3 0.5]
@9 burst | ore shock home | face tilt | focus
[wait 0.3] [effect SE_BINTA]
@10 ore_room morning | gal fluster wave home
gal: よし消えた！\n……あ、ごめん。火の粉はたいたら、\nそこに[俺]の顔があった。 [effect SE_DON1]
@11 ore_room morning | ore sigh scratch home slapped | close
[tap]
@12 ore_room morning | gal laugh left home | ore wry right home slapped | wide
左のほおが熱い。\nこれが、俺の一日目の朝だ。\n通算で何回目の一日目かは、知らない。 [music 1]
@13 ore_room morning | frying_pan burnt
ore: おはよう。けさは早いな。\n……この、黒い靴底みたいなのは？
@14 ore_room morning | gal pout hip home
gal: 目玉焼き。始発で来て作ってやったのに。\n靴底なら、もっとうまく作るし。
@15 workshop day | gal serious work fists | close | flashback
[ギャル]は、この春から\nとなり町の靴工場で見習いをしている。\n十五社目で、受かったのだ。
@16 ore_room morning | blade
[ギャル]は兄貴と、まだ口をきいていない。\nただ、入社の日に、差出人のない\n革包丁が届いた。毎日研いでいる。
@17 ore_room morning | gal shock run home | wide | speed
gal: って、八時！？　やば、\n工場長になめされる！\n着がえ、着がえ！ [effect SE_DASH0]
@18 ore_room morning | shelf_last
部屋は、すっかり侵略された。\n洗面所には知らない瓶が十一本。\n本棚には、木型がささっている。
@19 street day | ore serious date walk new | wide | petals blossom
俺のほうは、地図の会社に入った。\n町を歩いて、\n変わったところを見つける仕事だ。\n修業は積んである。
@20 ore_room morning | gal angry point left home | ore angry fists right home | flashback
けんかは、週に二回する。\nだいたい俺が負けるが、\n不戦敗だけは、なくなった。
@21 ore_room morning | ore cry cover home slapped | close
ore: ……かたい。にがい。\nあと、殻が入ってる。
@22 ore_room morning | gal grin casual point | close
gal: 正直でよろしい！　ぜんぶ食え！
言いたいことを言っても、世界は終わらない。\n目玉焼きが、少しずつましになるだけだ。
@23 genkan morning his | gift_sneakers worn
玄関には、白いスニーカー。\nもう、だいぶ灰色になった。\nかかとは、まんなかから減っている。
@24 genkan morning his | empty_shoebox | new_shoes single wandering
その奥の箱には、左だけの靴。\n[ギャル]は何も言わず、\nときどき勝手に、\n油を入れている。
[fade]
@25 genkan morning his
皿を洗っていると、\n呼び鈴が、開廷の木づちみたいに鳴った。
@26 genkan morning his open | gonda serious
[tap]
ゴンダだ。大学院に進んで、\nますます裁判官に似てきた。\n司法試験に受かる気配は、まだない。
@27 genkan morning his open | gonda doubt point | close
ゴンダ: 借りていた本を返しに来た。\n……なんだ、その顔の手形は。\n事件か。事故か。のろけか。
@28 genkan morning his | ore shy scratch home slapped | close
ore: 三つ目。
@29 burst | gonda angry point | tilt
ゴンダ: 被告人両名、幸福の現行犯。\n判決、有罪。無期。\n情状酌量の余地は、まったくない。
@30 station_front day | kano smile healed walk | wide | flashback
ゴンダ: ……それとな。駅で、あの人に会った。\n元気そうだったぞ。\n絆創膏は、もうしてなかった。
@31 genkan morning his open | gonda tender
ゴンダ: 『あくびは減りましたか』だと。\n増えた、と証言しておいた。\n笑ってたよ。以上。閉廷。
@32 genkan morning his | ore tender home slapped | close
よかった、と思った。\nちゃんとそう思えるか、点検してみたが、\nどこも当たらなかった。
@33 genkan morning his open | gonda shock left | gal laugh casual run right | speed
gal: ゴンダじゃま！　行ってきまーす！\n今夜、そっち寄るから！
@34 genkan morning his open
台風が、裁判官を巻きこんで去った。\n階段を二段とばしで下りる音。
@35 ore_room morning | ore smile drink mug home slapped
俺はきょう、遅番だ。\nコーヒーをいれて、窓を少し開ける。
きのうは一日じゅう、坂の測量だった。\nふくらはぎが、気持ちよく痛い。
@36 ore_room morning | ore closed drink mug home slapped | close | petals blossom
ore: ……平和だなあ。\nなんにも起きないって、いいなあ。
@37 ore_room morning | phone magenta
[effect SE_ZAVO2]
@38 ore_room morning | ore neutral phone home slapped | close
[ギャル]からだ。\n忘れ物か。どれどれ。
[tap]
@39 sparkle | gal wink casual phone
gal: 『きのうは楽しかった〜\nまた同じ場所でね』
@40 ore_room morning | dim | ore shock phone home slapped | close tilt
きのうは、楽しかったらしい。\n俺はきのう、十時間、坂にいた。 [music off fade]
@41 black | ore shock home slapped | face
ore: …………。\n知ってる。この朝、俺、知ってるぞ。
@42 swirl | ore worried chin home slapped | close
同じ場所って、どこだ。誰とだ。\nそういえば始発で来たのも、あやしい。\n目玉焼きは、罪ほろぼしでは？ [music 23]
@43 ore_room morning | pocket none | think
椅子にかけたパーカーのポケットが、\nぱっくり口を開けて、こっちを見ている。\n入れちゃえよ。楽になるぞ。
@44 ore_room morning | ore serious walk home slapped | wide
俺は立ちあがった。\nパーカーの前を、\n素通りして、\n窓を、全開にした。
@45 sky morning | ore angry fists home slapped | close | focus
ore: [ギャル]ーっ！\nきのう、誰と、どこにいたのーっ！？
@46 street morning | gal surprised casual phone | wide
gal: はあ！？　……あ、送りまちがえた！\nばあちゃんとカラオケーっ！
@47 street morning | gal laugh casual wave | petals blossom
gal: 写真も送るーっ！　てか次、\n[俺]も来いってーっ！\n妬いた！？　ねえ、いま妬いた！？ [music 1]
@48 sky morning | ore laugh wave home slapped | petals blossom
ore: 妬いたーっ！
となりの壁が、また鳴った。\n写真の中では、金髪のおばあさんが\n孫とおなじ角度でピースしていた。
@49 ore_room morning | ore tender phone home slapped | close
前は、六日かかった。\n今回は、四秒だった。
@50 street morning | gal wink casual peace | petals blossom
さて、靴を履こう。\n平日で、祝日で、きょうが一日目。\nギャルフェリアは、本日も晴れだ。
